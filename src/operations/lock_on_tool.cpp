/*
 * Puts a lock in front of the base tool's pointer and return handlers and supplies the helpers
 * that searching tools build on. IsLockedOn(), answered by the derived tool, is asked on each
 * call, so the base behaviour comes back as soon as the lock is released. The routines here
 * outlast single frames and therefore hold engine references, which they test again after waiting.
 */
#include "operations/lock_on_tool.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/tween/tweening.h"
#include "shell/game_settings.h"
#include "sound/sound_control.h"
#include "ui/migate_animation.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(LockOnTool)

engine::Vec3 FoundToolScale(engine::Vec3 s, float k) { return {s.x * k + 0.5f, s.y * k + 0.5f, s.z * k}; }

void LockOnTool::OnClick(const engine::PointerEvent& event) {
    if (!IsLockedOn()) ToothOperation::OnClick(event);
}

void LockOnTool::OnRelease(const engine::PointerEvent& event) {
    if (!IsLockedOn()) ToothOperation::OnRelease(event);
}

void LockOnTool::OnMouseUpAction() {
    if (!IsLockedOn()) ToothOperation::OnMouseUpAction();
}

void LockOnTool::ReturnToStartPoint() {
    if (!IsLockedOn()) ToothOperation::ReturnToStartPoint();
}

void LockOnTool::AimHintAt(const engine::Transform* spot) {
    if (!spot) return;
    const engine::Vec3 at = spot->position();
    // Only x and y are kept, as the hint's end point is two-dimensional.
    endPos = {at.x, at.y};
}

std::vector<engine::Vec3> LockOnTool::SpotsToFind(const std::vector<engine::Ref<engine::Transform>>& spots,
                                                bool found) const {
    std::vector<engine::Vec3> positions;
    if (found || !IsMechanicActive()) return positions;
    for (const auto& spot : spots)
        if (spot) positions.push_back(spot->position());
    return positions;
}

void LockOnTool::RequestEffect(const std::shared_ptr<engine::AudioClip>& clip) {
    sound::SoundControl::PlayEffectOnce(clip);
}

void LockOnTool::StopEffect() {
    if (sound::SoundControl* sound = sound::SoundControl::Instance()) sound->StopEffect();
}

void LockOnTool::StopToolPulse() {
    if (ui::MigateAnimation* pulse = migateAnimation.Get()) {
        pulse->StopMigate();
        pulse->SetEnabled(false);
    }
}

void LockOnTool::SwitchToolPulseOn() {
    if (ui::MigateAnimation* pulse = migateAnimation.Get()) pulse->SetEnabled(true);
}

void LockOnTool::GrowGraphic(engine::Vec3 scale, std::function<void()> done) {
    // Without a graphic `done` is never called, so a caller must not rely on it for steps that
    // have to happen anyway.
    if (!graphicObject) return;
    // A new growth replaces the running one; two tweens would otherwise both write the graphic's
    // scale.
    growTween_.Kill();
    growTween_ = engine::DOScale(graphicObject->transform(), scale, shell::GameSettings::Get().XRAY_SCALE_TIME)
                     .OnComplete(std::move(done));
}

engine::Routine RedPulse(engine::Ref<engine::SpriteRenderer> spot, int count, float scaleOffset) {
    // Turning away counts below 1 also keeps the division in the next line from dividing by zero.
    if (!spot || count < 1) co_return;
    const float t = shell::GameSettings::Get().XRAY_SCALE_TIME / static_cast<float>(count);
    // The resting size is read once, from x alone, so that later pulses swing around the same
    // value. With r = 1 and an offset of 0.1 the scale goes to 1.1, then to 0.9.
    const float r = spot->transform()->localScale().x;
    for (int i = 0; i < count && spot; ++i) {
        engine::DOColor(spot.Get(), engine::Color{1, 0, 0, 1}, t).OnComplete([spot, t] {
            if (spot) engine::DOColor(spot.Get(), engine::Color::White(), t);
        });
        engine::DOScale(spot->transform(), r + scaleOffset, t).OnComplete([spot, r, scaleOffset, t] {
            if (spot) engine::DOScale(spot->transform(), r - scaleOffset, t);
        });
        // Waits for both halves, so pulses don't overlap: with XRAY_SCALE_TIME 1 and count 4, t is
        // 0.25 s, a pulse 0.5 s and the whole 2 s.
        co_await engine::WaitSeconds(2 * t);
    }
}

namespace {

engine::Routine SwitchAfter(engine::Ref<LockOnTool> tool, float delay, std::vector<engine::Ref<engine::GameObject>> show) {
    co_await engine::WaitRealtime(delay);
    engine::Engine* engine = engine::Engine::Current();
    // The delay is real time, so the engine may have stopped or the tool may be gone by now; in
    // either case nothing is switched.
    if (!engine || !engine->isRunning() || !tool) co_return;
    for (const engine::Ref<engine::GameObject>& object : show)
        if (object) object->SetActive(true);
    // Activating the next stage's objects can run their own code, so the tool is tested again
    // before it is used, and once more after its own deactivation.
    if (!tool) co_return;
    tool->gameObject()->SetActive(false);
    if (tool && tool->graphicObject) tool->graphicObject->SetActive(false);
}

}  // namespace

void LockOnTool::SwitchToStage(float delay, std::vector<engine::Ref<engine::GameObject>> show) {
    engine::StartContinuation(SwitchAfter(engine::Ref<LockOnTool>(this), delay, std::move(show)));
}

}  // namespace operations
