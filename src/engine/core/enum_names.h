#pragma once
// Names of enumerators, as the code spells them, found by the compiler: no enum keeps a table of
// its names. Data may write any scoped enum field by name ("fillMethod": "Radial360") or by
// number; it is written back by name. Values 0 to kNamedEnumLimit - 1 are named; a value outside
// that range, or one without an enumerator, has no name and goes by its number.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

inline constexpr int kNamedEnumLimit = 128;

template <typename E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, std::underlying_type_t<E>>;

namespace detail {

template <auto V>
constexpr std::string_view RawEnumeratorName() {
    return __PRETTY_FUNCTION__;
}

// GCC writes "... [with auto V = ns::E::Name; ...]", clang "... [V = ns::E::Name]"; a value without
// an enumerator comes out as "(ns::E)5".
constexpr std::string_view EnumeratorName(std::string_view raw) {
    const std::size_t start = raw.find("V = ");
    if (start == std::string_view::npos) return {};
    std::string_view value = raw.substr(start + 4);
    value = value.substr(0, value.find_first_of(";]"));
    if (value.empty() || value.front() == '(') return {};
    const std::size_t scope = value.rfind("::");
    return scope == std::string_view::npos ? value : value.substr(scope + 2);
}

template <typename E, int... I>
constexpr std::array<std::string_view, sizeof...(I)> EnumeratorNames(std::integer_sequence<int, I...>) {
    return {EnumeratorName(RawEnumeratorName<static_cast<E>(I)>())...};
}

template <ScopedEnum E>
inline constexpr auto kEnumeratorNames = EnumeratorNames<E>(std::make_integer_sequence<int, kNamedEnumLimit>{});

}  // namespace detail

// The enumerator's name, or empty when the value has none.
template <ScopedEnum E>
constexpr std::string_view EnumName(E value) {
    const auto i = static_cast<long long>(value);
    return i >= 0 && i < kNamedEnumLimit ? detail::kEnumeratorNames<E>[static_cast<std::size_t>(i)] : std::string_view{};
}

// The name, or the number for a value without one.
template <ScopedEnum E>
std::string EnumToString(E value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
}

template <ScopedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    for (int i = 0; i < kNamedEnumLimit; ++i)
        if (detail::kEnumeratorNames<E>[static_cast<std::size_t>(i)] == name) return static_cast<E>(i);
    return std::nullopt;
}

// The named values in the order of their numbers.
template <ScopedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> out;
    for (int i = 0; i < kNamedEnumLimit; ++i)
        if (!detail::kEnumeratorNames<E>[static_cast<std::size_t>(i)].empty()) out.push_back(static_cast<E>(i));
    return out;
}

}  // namespace engine
