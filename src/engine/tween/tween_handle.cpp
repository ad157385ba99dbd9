/*
 * Forwards each call to the tween a handle names, looked up afresh through the manager, so a
 * handle can outlive its tween. Queries and setters go straight to the tween; the play controls
 * pass through Controllable, which also turns away tweens inside a sequence. Apart from From, the
 * setters only write into the tween's options.
 */
#include "engine/tween/tween_handle.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"

namespace engine {

// Slot 0 means no tween, so an empty handle needs no engine lookup.
Tween* TweenHandle::Get() const { return slot_ ? TweenManager::Resolve(*this) : nullptr; }

Tween* TweenHandle::Controllable(const char* operation) const {
    Tween* t = Get();
    if (t && t->nested()) {
        Log::Warning("Tween: {} ignored on a tween inside a sequence", operation);
        return nullptr;
    }
    return t;
}

bool TweenHandle::IsPlaying() const {
    Tween* t = Get();
    return t && t->playing();
}

// With autoKill on, the finished tween is killed and this reads false again; it stays true for one
// kept with SetAutoKill(false).
bool TweenHandle::IsComplete() const {
    Tween* t = Get();
    return t && t->completed();
}

float TweenHandle::Elapsed() const {
    Tween* t = Get();
    return t ? static_cast<float>(t->Elapsed()) : 0.0f;
}

float TweenHandle::Duration(bool includeLoops) const {
    Tween* t = Get();
    if (!t) return 0;
    if (!includeLoops) return static_cast<float>(t->options.duration);
    // Endless is answered before Total, which could give infinity. For 0.5 s and 4 loops the
    // result is 2.
    return t->options.loops < 0 ? -1.0f : static_cast<float>(t->Total());
}

float TweenHandle::Delay() const {
    Tween* t = Get();
    return t ? static_cast<float>(t->options.delay) : 0.0f;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    return With([&](Tween& t) { t.options.ease = ease; });
}
TweenHandle TweenHandle::SetDelay(float seconds) const {
    return With([&](Tween& t) { t.options.delay = std::max(0.0f, seconds); });
}
TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    return With([&](Tween& t) {
        // A negative count means endless, and 0 plays like 1.
        t.options.loops = loops;
        t.options.loopType = type;
    });
}
TweenHandle TweenHandle::SetRelative(bool relative) const {
    return With([&](Tween& t) { t.options.relative = relative; });
}
TweenHandle TweenHandle::SetAutoKill(bool autoKill) const {
    return With([&](Tween& t) { t.options.autoKill = autoKill; });
}
// Null clears the target: the tween then does not die with an object, and KillTweensOf no longer
// finds it.
TweenHandle TweenHandle::SetTarget(const Object* target) const {
    return With([&](Tween& t) { t.options.target = target ? target->Handle() : ObjectHandle{}; });
}
TweenHandle TweenHandle::From(bool relative) const {
    return With([&](Tween& t) {
        if (!t.MakeFrom(relative)) Log::Warning("Tween: From() needs a value tween that has not started");
    });
}
// Replaces an earlier callback rather than adding to it. The lambda can capture by reference
// because With runs it before returning; on an empty handle the callback is dropped.
TweenHandle TweenHandle::OnStart(std::function<void()> callback) const {
    return With([&](Tween& t) { t.options.onStart = std::move(callback); });
}
TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
    return With([&](Tween& t) { t.options.onUpdate = std::move(callback); });
}
TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    return With([&](Tween& t) { t.options.onComplete = std::move(callback); });
}
TweenHandle TweenHandle::OnKill(std::function<void()> callback) const {
    return With([&](Tween& t) { t.options.onKill = std::move(callback); });
}

void TweenHandle::Play() const {
    if (Tween* t = Controllable("Play")) t->Play();
}
void TweenHandle::Pause() const {
    if (Tween* t = Controllable("Pause")) t->Pause();
}
void TweenHandle::Restart() const {
    if (Tween* t = Controllable("Restart")) t->Restart();
}
void TweenHandle::Rewind() const {
    if (Tween* t = Controllable("Rewind")) t->Rewind();
}
void TweenHandle::Complete() const {
    if (Tween* t = Controllable("Complete")) t->Complete();
}
void TweenHandle::Kill(bool complete) const {
    Tween* t = Controllable("Kill");
    if (!t) return;
    // With autoKill this may already kill the tween; the Kill below then returns early, so OnKill
    // fires once. The pointer is still valid because the manager frees killed tweens at the end of
    // Update.
    if (complete) t->Complete();
    t->Kill();
}

}  // namespace engine

