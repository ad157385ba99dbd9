/*
 * Converts between plain C++ values and Variant. ToVariant picks the stored alternative from the
 * static type, and VariantAs reads it back with a few numeric conversions, giving false, 0 or an
 * empty string instead of throwing when the held type does not fit.
 */
#pragma once
// Variant: the argument of a wire-callable method (scene-wired events, constant arguments).
#include <string>
#include <variant>

#include "engine/core/object.h"

namespace engine {

using Variant = std::variant<std::monostate, bool, int, float, std::string, ObjectHandle>;

template <typename T>
T VariantAs(const Variant& v);

template <> inline bool VariantAs<bool>(const Variant& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int>(&v)) return *i != 0;
    return false;
}
template <> inline int VariantAs<int>(const Variant& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    // Truncates towards zero: 2.9 becomes 2 and -2.9 becomes -2.
    if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    return 0;
}
template <> inline float VariantAs<float>(const Variant& v) {
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    return 0.0f;
}
template <> inline std::string VariantAs<std::string>(const Variant& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return {};
}

template <typename T> Variant ToVariant(const T& value) {
    // bool and int must be caught here: both are arithmetic, so further down they would be stored
    // as float, and a bool would then read back as false.
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::string>)
        return Variant(value);
    else if constexpr (std::is_enum_v<T>)
        return Variant(static_cast<int>(value));
    else if constexpr (std::is_arithmetic_v<T>)
        return Variant(static_cast<float>(value));
    else
        return Variant();
}

}  // namespace engine
