#pragma once
// Reflected fields of the tween enums read from data by name ("OutQuad", "Yoyo") or by number, and
// are written by name. Include this header wherever a component reflects such a field.
#include <fmt/format.h>

#include <span>

#include "engine/core/reflection.h"
#include "engine/tween/easing.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"

namespace engine {

template <typename E, std::span<const char* const> (*Names)()>
struct NamedEnumSerializer {
    static void Read(E& v, const Json& j, ReadContext& ctx) {
        const auto names = Names();
        if (j.is_string()) {
            const auto& text = j.get_ref<const std::string&>();
            for (std::size_t i = 0; i < names.size(); ++i)
                if (text == names[i]) {
                    v = static_cast<E>(i);
                    return;
                }
            ctx.Error(fmt::format("unknown value \"{}\"", text));
        } else if (j.is_number_integer() && j.get<long long>() >= 0 &&
                   j.get<long long>() < static_cast<long long>(names.size())) {
            v = static_cast<E>(j.get<int>());
        } else {
            ctx.Error(fmt::format("expected one of \"{}\"", fmt::join(names, "\", \"")));
        }
    }
    static Json Write(const E& v, WriteContext&) { return Names()[static_cast<std::size_t>(v)]; }
};

template <> struct Serializer<Ease> : NamedEnumSerializer<Ease, &EaseNames> {};
template <> struct Serializer<LoopType> : NamedEnumSerializer<LoopType, &LoopTypeNames> {};
template <> struct Serializer<RotateMode> : NamedEnumSerializer<RotateMode, &RotateModeNames> {};

}  // namespace engine
