#pragma once
// The sticker designs (data names them as spelled here); Empty is the eraser.
#include <memory>

#include "engine/core/reflection.h"
#include "engine/render/sprite.h"

namespace operations {

enum class StickersType { Color = 0, Gem = 1, Leopard = 2, Tiger = 3, Stickers = 4, Empty = 5 };

// One design's pictures: shaped for a fang and for an ordinary tooth.
struct Sticker {
    static void Reflect(engine::TypeBuilder<Sticker>& t) { t.Field("fang", &Sticker::fang).Field("common", &Sticker::common); }
    std::shared_ptr<engine::Sprite> fang;
    std::shared_ptr<engine::Sprite> common;
};

}  // namespace operations
