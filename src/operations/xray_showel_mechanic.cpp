/*
 * Fills a tooth channel by adding up the time the tool's working point spends on the target area.
 * Tick reads the progress stored in the target, adds the frame's share and writes it back, so
 * leaving the area pauses the work without losing any. Hints run beside this as colour and move
 * tweens, and endPos is refreshed from the target area before each of them.
 */
#include "operations/xray_showel_mechanic.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tweening.h"
#include "operations/within_deviations.h"
#include "shell/game_settings.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(XrayShowelMechanic)

namespace {
constexpr float kChannelDone = 0.9f;
constexpr float kAppearSeconds = 1;
}  // namespace

void XrayShowelMechanic::Reflect(engine::TypeBuilder<XrayShowelMechanic>& t) {
    t.Field("target", &XrayShowelMechanic::target)
        .Field("notFilledChannel", &XrayShowelMechanic::notFilledChannel)
        .Field("hintNotFilledChannelColor", &XrayShowelMechanic::hintNotFilledChannelColor)
        .Field("startShowelPos", &XrayShowelMechanic::startShowelPos)
        .Method("PlayAppearAnimation", &XrayShowelMechanic::PlayAppearAnimation);
}

// Called at the start and again for each tool hint, so the hint follows the area if it has moved
// since. Without a target or area endPos stays as it was.
void XrayShowelMechanic::AimAtTargetArea() {
    if (!target || !target->TargetArea()) return;
    const engine::Vec3 area = target->TargetArea()->position();
    endPos = {area.x, area.y};
}

void XrayShowelMechanic::OnStart() {
    AimAtTargetArea();
    if (graphicObject) targetShowelPos = graphicObject->transform()->localPosition();
}

void XrayShowelMechanic::ShowToolHint() {
    if (!IsMechanicActive()) return;
    AimAtTargetArea();
    if (engine::GameObject* hint = hintObject.Get()) {
        const engine::Vec3 back = hint->transform()->position();
        engine::KillTweensOf(hint->transform());
        hint->SetActive(true);
        engine::DOMove(hint->transform(), {endPos.x, endPos.y, 0},
                       shell::GameSettings::Get().HINT_TOOL_ANIMATION_DURATION)
            .OnComplete([hintRef = engine::Ref<engine::GameObject>(hint), back] {
                if (!hintRef) return;
                hintRef->transform()->SetPosition(back);
                hintRef->SetActive(false);
            });
    }
    // Outside the block above, so the unfilled part blinks even when there is no hint object.
    BlinkNotFilledChannel();
}

void XrayShowelMechanic::BlinkNotFilledChannel() {
    engine::SpriteRenderer* unfilled = notFilledChannel.Get();
    if (!unfilled || (target && target->IsBlinking())) return;
    const float time = shell::GameSettings::Get().HINT_TOOL_ANIMATION_DURATION;
    // Each half takes the full hint duration, so at 0.5 s the blink lasts 1 s. The way back starts
    // only when the first half is complete and ends at white, whatever the colour was before, so
    // white has to be the sprite's resting colour.
    engine::DOColor(unfilled, hintNotFilledChannelColor, time)
        .OnComplete([unfilledRef = engine::Ref<engine::SpriteRenderer>(unfilled), time] {
            if (unfilledRef) engine::DOColor(unfilledRef.Get(), engine::Color::White(), time);
        });
}

void XrayShowelMechanic::OnPress(const engine::PointerEvent& event) {
    ToothOperation::OnPress(event);
    BlinkNotFilledChannel();
}

// Call it with the graphic at its resting place: the current local position becomes the end of the
// slide, replacing the one stored in OnStart.
void XrayShowelMechanic::PlayAppearAnimation() {
    if (!graphicObject) return;
    engine::Transform* graphic = graphicObject->transform();
    targetShowelPos = graphic->localPosition();
    graphic->SetLocalPosition(startShowelPos);
    engine::DOLocalMove(graphic, targetShowelPos, kAppearSeconds);
}

// The same box test as in Tick, but also false while the object is inactive, as it is once Tick
// has finished the channel.
bool XrayShowelMechanic::WorkingPointOnTarget() const {
    const XRayShowelTarget* channel = target.Get();
    return channel && channel->TargetArea() && gameObject()->activeInHierarchy() &&
           WithinDeviations(WorkingPoint(), channel->TargetArea()->position(), Tolerance());
}

void XrayShowelMechanic::Tick() {
    XRayShowelTarget* channel = target.Get();
    if (!IsToolPicked() || isAnimated || !channel || !channel->TargetArea()) return;
    if (!WithinDeviations(WorkingPoint(), channel->TargetArea()->position(), Tolerance())) {
        channel->Hint();
        return;
    }
    const float dt = static_cast<float>(engine::Time::Get().deltaTime);
    // With a duration of 5 s, a 0.02 s frame adds 0.004. Reaching 0.9 thus takes 4.5 s of contact,
    // which may be split over several visits.
    float p = channel->ProgressOnTarget() + dt / shell::GameSettings::Get().XRAY_SHOWEL_MECHANIC_DURATION;
    channel->SetProgressOnTarget(p);
    if (p >= kChannelDone) {
        // The last tenth is given at once, so the stored progress, the visible fill and the
        // operation's progress all end at exactly 1.
        p = 1;
        channel->SetProgressOnTarget(p);
        channel->SetProgress(1);
        OnProgress(1);
        ShowRewardEffect(channel->transform()->position());
        EndMechanic(1);
        gameObject()->SetActive(false);
        return;
    }
    PlayToolOperationClip();
    OnProgress(p);
    channel->SetProgress(p);
}

std::vector<engine::Vec3> XrayShowelMechanic::TargetPositions() const {
    if (!target || !target->TargetArea() || IsFinished()) return {};
    return {target->TargetArea()->position()};
}

}  // namespace operations
