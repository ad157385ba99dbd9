#pragma once
// Colour and alpha tweens of a sprite renderer; the renderer is the tween's target, so the tween
// dies with it.
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_handle.h"

namespace office {

engine::TweenHandle TweenSpriteColor(engine::SpriteRenderer* sprite, engine::Color endValue, float duration);
engine::TweenHandle TweenSpriteAlpha(engine::SpriteRenderer* sprite, float endAlpha, float duration);

}  // namespace office
