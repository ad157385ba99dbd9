#pragma once
// The sticker designs; Empty is the eraser.
#include <memory>
#include <span>

#include "engine/core/reflection.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_serialization.h"

namespace operations {

enum class StickersType { Color = 0, Gem = 1, Leopard = 2, Tiger = 3, Stickers = 4, Empty = 5 };
std::span<const char* const> StickersTypeNames();

// One design's pictures: shaped for a fang and for an ordinary tooth.
struct Sticker {
    static void Reflect(engine::TypeBuilder<Sticker>& t) { t.Field("fang", &Sticker::fang).Field("common", &Sticker::common); }
    std::shared_ptr<engine::Sprite> fang;
    std::shared_ptr<engine::Sprite> common;
};

}  // namespace operations

template <> struct engine::Serializer<operations::StickersType>
    : engine::NamedEnumSerializer<operations::StickersType, &operations::StickersTypeNames> {};
