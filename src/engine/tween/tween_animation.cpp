/*
 * Builds a tween from a component's reflected fields and steers it through one weak handle,
 * tween_. Make picks the factory for the configured type, and Create adds the options and the
 * completion event. Play, Restart and OnCreate call Create only while tween_ is empty, so a live
 * tween is not replaced by a second one. Pause, Rewind and Complete do nothing without a tween.
 */
#include "engine/tween/tween_animation.h"


#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/target_tweens.h"

namespace engine {
namespace {

// Casts across from a component to an interface it may also implement. The first match in
// component order wins; null means there is none.
template <typename I>
I* FindInterface(const GameObject& object) {
    for (const auto& c : object.components())
        if (auto* i = dynamic_cast<I*>(c.get())) return i;
    return nullptr;
}

}  // namespace

DENTIST_REGISTER_COMPONENT(TweenAnimation)

void TweenAnimation::Reflect(TypeBuilder<TweenAnimation>& t) {
    // These names are the keys scene data uses, so renaming one here means changing the data as
    // well.
    t.Field("animationType", &TweenAnimation::animationType)
        .Field("target", &TweenAnimation::target)
        .Field("endValueV3", &TweenAnimation::endValueV3)
        .Field("endValueV2", &TweenAnimation::endValueV2)
        .Field("endValueFloat", &TweenAnimation::endValueFloat)
        .Field("endValueColor", &TweenAnimation::endValueColor)
        .Field("path", &TweenAnimation::path)
        .Field("rotateMode", &TweenAnimation::rotateMode)
        .Field("duration", &TweenAnimation::duration)
        .Field("delay", &TweenAnimation::delay)
        .Field("easeType", &TweenAnimation::easeType)
        .Field("loops", &TweenAnimation::loops)
        .Field("loopType", &TweenAnimation::loopType)
        .Field("autoPlay", &TweenAnimation::autoPlay)
        .Field("autoKill", &TweenAnimation::autoKill)
        .Field("isRelative", &TweenAnimation::isRelative)
        .Field("isFrom", &TweenAnimation::isFrom)
        .Field("onComplete", &TweenAnimation::onComplete)
        .Method("Play", &TweenAnimation::Play)
        .Method("Pause", &TweenAnimation::Pause)
        .Method("Restart", &TweenAnimation::Restart)
        .Method("Rewind", &TweenAnimation::Rewind)
        .Method("Kill", &TweenAnimation::Kill)
        .Method("Complete", &TweenAnimation::Complete);
}

TweenHandle TweenAnimation::Make() const {
    // A target set in data but since destroyed does not fall back to this object.
    GameObject* object = target.Handle().slot ? target.Get() : gameObject();
    if (!object) return {};
    Transform* t = object->transform();
    // Only warns; the pointer goes on to the factory even when null.
    auto needs = [&](auto* found, const char* what) {
        if (!found)
            Log::Warning("TweenAnimation on '{}': no component of '{}' takes {}", gameObject()->Path(),
                         object->Path(), what);
        return found;
    };
    switch (animationType) {
        case TweenAnimationType::Move: return DOMove(t, endValueV3, duration);
        case TweenAnimationType::LocalMove: return DOLocalMove(t, endValueV3, duration);
        case TweenAnimationType::Scale: return DOScale(t, endValueV3, duration);
        case TweenAnimationType::Rotate: return DORotate(t, endValueV3, duration, rotateMode);
        case TweenAnimationType::LocalRotate: return DOLocalRotate(t, endValueV3, duration, rotateMode);
        case TweenAnimationType::Fade:
            return DOFade(needs(FindInterface<IAlphaTarget>(*object), "an alpha"), endValueFloat, duration);
        case TweenAnimationType::Color:
            return DOColor(needs(FindInterface<IColorTarget>(*object), "a colour"), endValueColor, duration);
        case TweenAnimationType::AnchorPos:
            return DOAnchorPos(needs(FindInterface<IAnchoredPositionTarget>(*object), "an anchored position"),
                               endValueV2, duration);
        case TweenAnimationType::Fill:
            return DOFillAmount(needs(FindInterface<IFillTarget>(*object), "a fill amount"), endValueFloat, duration);
        case TweenAnimationType::Path: return DOPath(t, path, duration);
        case TweenAnimationType::LocalPath: return DOLocalPath(t, path, duration);
    }
    return {};
}

void TweenAnimation::Create() {
    // A new tween is already playing, so no Play call follows. If Make returned an empty handle,
    // the setters do nothing and tween_ stays empty, so the next Play or Restart tries again.
    tween_ = Make()
                 .SetEase(easeType)
                 .SetDelay(delay)
                 .SetLoops(loops, loopType)
                 .SetAutoKill(autoKill)
                 .SetRelative(isRelative)
                 .OnComplete([self = Ref<TweenAnimation>(this)] {
                     if (TweenAnimation* a = self.Get()) a->onComplete.Invoke();
                 });
    // Turns the tween round at once, without waiting for the delay. With a current value of 5 and
    // an end value of 2, a value tween runs from 2 to 5, or from 7 to 5 when relative.
    if (isFrom) tween_.From(isRelative);
}

void TweenAnimation::OnCreate() {
    // Play or Restart may have made the tween before OnCreate runs; a second one would write to
    // the same value.
    if (autoPlay && !tween_) Create();
}

// A tween that completed and was kept still counts as present, so Play leaves it at its end;
// Restart replays it.
void TweenAnimation::Play() {
    if (tween_) tween_.Play();
    else Create();
}

void TweenAnimation::Pause() { tween_.Pause(); }

void TweenAnimation::Restart() {
    if (tween_) tween_.Restart();
    else Create();
}

void TweenAnimation::Rewind() { tween_.Rewind(); }

void TweenAnimation::Kill() {
    tween_.Kill();
    tween_ = {};
}

void TweenAnimation::Complete() { tween_.Complete(); }

// The target may be another object that lives on, so the tween is ended here and not left to end
// with it.
void TweenAnimation::OnDispose() { Kill(); }

}  // namespace engine
