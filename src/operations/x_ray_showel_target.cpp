/*
 * Shows how full one tooth channel is by stretching this object's own transform, and draws
 * attention to the channel by tinting its sprite. Progress and hint are independent, and
 * hintTweener holds whichever half of the blink is running.
 */
#include "operations/x_ray_showel_target.h"

#include "engine/core/transform.h"
#include "engine/tween/tweening.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(XRayShowelTarget)

namespace {
constexpr float kFillWidth = 10;
constexpr float kFillHeight = 9;
}  // namespace

void XRayShowelTarget::Reflect(engine::TypeBuilder<XRayShowelTarget>& t) {
    t.Field("targetArea", &XRayShowelTarget::targetArea)
        .Field("toothChannel", &XRayShowelTarget::toothChannel)
        .Field("targetColor", &XRayShowelTarget::targetColor)
        .Field("speed", &XRayShowelTarget::speed);
}

void XRayShowelTarget::OnCreate() { SetProgress(0); }

// speed is a duration: at 0.3 a blink takes 0.3 s out and 0.3 s back. A call during a blink
// returns early, so a caller may ask on each frame without restarting it.
void XRayShowelTarget::Hint() {
    engine::SpriteRenderer* channel = toothChannel.Get();
    if (!channel || IsBlinking()) return;
    engine::KillTweensOf(channel);
    hintTweener.Complete();
    engine::Ref<XRayShowelTarget> self(this);
    hintTweener = engine::DOColor(channel, targetColor, speed).OnComplete([self] {
        if (self && self->toothChannel)
            self->hintTweener = engine::DOColor(self->toothChannel.Get(), engine::Color::White(), self->speed);
    });
}

void XRayShowelTarget::DisableHint() { hintTweener.Complete(); }

void XRayShowelTarget::SetProgress(float progressOnTarget) {
    const float p = engine::Clamp01(progressOnTarget);
    // Height alone follows the progress: 0.5 gives 4.5, and 1.3 is clamped and gives 9.
    transform()->SetLocalScale({kFillWidth, kFillHeight * p, 1});
}

}  // namespace operations
