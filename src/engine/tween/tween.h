#pragma once
// Tween: the timing every tween shares, whatever it animates. A tween waits its delay, reads its
// start value (Startup), then plays its loops; each step renders the eased progress through Apply.
// Tweens are owned by the TweenManager (top level) or by the Sequence they were added to; code
// outside holds TweenHandles.
//
// Timing: a top-level tween advances by the frame's deltaTime in every Tweens phase from the first
// one that finds it, so a 1 s tween made during Tick completes in the 60th frame at 1/60 s. One made
// while tweens update (in a callback) starts in the next frame. Callbacks: OnStart once, when the
// delay is over; OnUpdate at every step; OnComplete when the last loop ends (or on Complete());
// OnKill when the tween goes away, after completion as well. A tween whose target object is
// destroyed is killed silently. Complete() on an endless tween finishes the loop under way.
#include <cstdint>
#include <functional>

#include "engine/core/object.h"
#include "engine/tween/easing.h"

namespace engine {

// Restart: every loop plays start to end. Yoyo: odd loops play back. Incremental: every loop goes
// on from where the last ended (value tweens; the others restart).
enum class LoopType { Restart, Yoyo, Incremental };

class Sequence;
class TweenManager;

// Summed frame steps land within this many seconds of a tween's (or a sequence item's) time.
constexpr double kTweenTimeTolerance = 1e-6;

struct TweenOptions {
    double duration = 0;  // of one loop
    double delay = 0;
    Ease ease = kDefaultEase;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool autoKill = true;  // killed on completion; otherwise kept (paused) for Restart/Rewind
    bool relative = false; // the end value is an offset from the start value
    ObjectHandle target;   // none: the tween never dies with an object
    std::function<void()> onStart, onUpdate, onComplete, onKill;
};

class Tween {
public:
    explicit Tween(double duration);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    TweenOptions options;

    bool started() const { return started_; }
    bool playing() const { return playing_ && !completed_ && !killed_; }
    bool completed() const { return completed_; }
    bool killed() const { return killed_; }
    bool nested() const { return parent_ != nullptr; }
    bool TargetAlive() const { return options.target.slot == 0 || Object::Resolve(options.target); }
    // Seconds played past the delay, over all loops.
    double Elapsed() const;
    // Length of all loops (infinite when endless) and with the delay.
    double Total() const;
    double FullDuration() const { return options.delay + Total(); }

    // Does nothing on a completed tween (Restart replays it).
    void Play();
    void Pause() { playing_ = false; }
    // Back to the start values and the delay; Restart plays on, Rewind stays paused.
    void Restart();
    void Rewind();
    void Complete();
    void Kill();
    void KillSilently();
    // Turns a tween that has not started into one from `value` (or current + value) to the current
    // value, applied at once. False when the kind of tween cannot do that.
    virtual bool MakeFrom(bool relative);

    // The manager's step of a top-level tween.
    void Advance(double deltaTime);
    // Moves to `time` seconds since it first played (delay included): starts it, renders, fires
    // the callbacks. Time only moves back inside a Yoyo sequence.
    void SeekTo(double time);

protected:
    virtual void Startup() {}
    // eased: progress after easing (may overshoot [0, 1]); loop: index of the loop under way.
    virtual void Apply(double eased, int loop) = 0;
    virtual void ResetToStart();
    virtual void ReleaseHandles();
    // True once a callback has killed, restarted or rewound this tween since `epoch` was read.
    bool Interrupted(std::uint32_t epoch) const { return killed_ || epoch != epoch_; }
    std::uint32_t epoch() const { return epoch_; }

private:
    friend class TweenManager;
    friend class Sequence;
    void Render(double elapsed);
    void Finish();  // after a step that may have completed a top-level tween

    TweenManager* manager_ = nullptr;
    Sequence* parent_ = nullptr;
    std::uint32_t slot_ = 0, serial_ = 0;
    std::uint32_t epoch_ = 0;
    double position_ = 0;
    bool started_ = false;
    bool playing_ = true;
    bool completed_ = false;
    bool killed_ = false;
};

}  // namespace engine
