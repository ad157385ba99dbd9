#pragma once
// The colours of braces.
#include <span>

#include "engine/core/reflection.h"
#include "engine/tween/tween_serialization.h"

namespace operations {

enum class BraceType { Blue = 0, Green = 1, Red = 2, Violet = 3, Yellow = 4 };
std::span<const char* const> BraceTypeNames();

}  // namespace operations

template <> struct engine::Serializer<operations::BraceType>
    : engine::NamedEnumSerializer<operations::BraceType, &operations::BraceTypeNames> {};
