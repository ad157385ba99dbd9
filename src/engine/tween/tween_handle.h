#pragma once
// TweenHandle: a weak handle to a tween. Every call on a handle whose tween has been killed (or
// completed and auto-killed) is a no-op, and the queries read as "not there". Setters return the
// handle so they chain: DOMove(t, p, 1).SetEase(Ease::InCirc).OnComplete(...).
// A tween inside a sequence is driven by the sequence: its setters work until the sequence starts,
// but play controls (Play, Pause, Restart, Rewind, Complete, Kill) are refused with a warning.
#include <cstdint>
#include <functional>

#include "engine/tween/tween.h"

namespace engine {

class Object;

class TweenHandle {
public:
    TweenHandle() = default;

    bool IsActive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played past the delay, over all loops.
    float Elapsed() const;
    // One loop's duration; with includeLoops all loops (-1 when endless).
    float Duration(bool includeLoops = false) const;
    float Delay() const;

    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetDelay(float seconds) const;
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    TweenHandle SetRelative(bool relative = true) const;
    TweenHandle SetAutoKill(bool autoKill) const;
    TweenHandle SetTarget(const Object* target) const;
    // Plays from `value` (the value given at creation; or current + value) to the current value.
    TweenHandle From(bool relative = false) const;
    TweenHandle OnStart(std::function<void()> callback) const;
    TweenHandle OnUpdate(std::function<void()> callback) const;
    TweenHandle OnComplete(std::function<void()> callback) const;
    TweenHandle OnKill(std::function<void()> callback) const;

    void Play() const;
    void Pause() const;
    void Restart() const;
    void Rewind() const;
    void Complete() const;
    // No completion callback unless `complete`; OnKill fires.
    void Kill(bool complete = false) const;

    bool operator==(const TweenHandle&) const = default;

protected:
    Tween* Get() const;

private:
    friend class TweenManager;
    TweenHandle(std::uint32_t slot, std::uint32_t serial) : slot_(slot), serial_(serial) {}
    // The tween when play controls may act on it.
    Tween* Controllable(const char* operation) const;
    template <typename F>
    TweenHandle With(F&& f) const {
        if (Tween* t = Get()) f(*t);
        return *this;
    }

    std::uint32_t slot_ = 0, serial_ = 0;
};

}  // namespace engine
