/*
 * Moves a tween along its clock and turns the time into eased progress for Apply. Advance and
 * Complete both go through SeekTo, which runs Startup once, renders and fires the callbacks;
 * Finish then stops a completed top-level tween and may kill it. A callback can kill or restart
 * the tween, so SeekTo checks killed_ and epoch_ before it goes on and drops the rest of the step
 * if either changed.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

// A copy, so a callback may replace itself while it runs.
void Fire(std::function<void()> callback) {
    if (callback) callback();
}

}  // namespace

Tween::Tween(double duration) { options.duration = std::max(0.0, duration); }

double Tween::Total() const {
    // Tested before the loop count, so an endless tween of zero length has Total 0 and completes
    // instead of running for ever.
    if (options.duration <= 0) return 0;
    if (options.loops < 0) return std::numeric_limits<double>::infinity();
    return options.duration * std::max(options.loops, 1);
}

double Tween::Elapsed() const { return std::clamp(position_ - options.delay, 0.0, Total()); }

void Tween::Play() {
    if (!completed_ && !killed_) playing_ = true;
}

void Tween::Restart() {
    if (killed_) return;
    // Stops a SeekTo that is under way when a callback restarts the tween. started_ stays true, so
    // neither Startup nor OnStart runs again.
    ++epoch_;
    ResetToStart();
    position_ = 0;
    completed_ = false;
    playing_ = true;
}

void Tween::Rewind() {
    Restart();
    playing_ = false;
}

void Tween::ResetToStart() {
    if (started_ && TargetAlive()) Render(0);
}

void Tween::Complete() {
    if (killed_ || completed_) return;
    if (!TargetAlive()) {
        KillSilently();
        return;
    }
    const int loops = options.loops;
    // With 2 s loops and 5 s elapsed, floor(2.5) + 1 gives 3 loops, so the seek goes to 6 s past
    // the delay, not to infinity.
    if (loops < 0 && options.duration > 0)  // endless: end with the loop under way
        options.loops = static_cast<int>(std::floor(Elapsed() / options.duration)) + 1;
    SeekTo(FullDuration());
    options.loops = loops;  // a restart plays endlessly again
    Finish();
}

void Tween::Kill() {
    if (killed_) return;
    KillSilently();
    Fire(options.onKill);
}

void Tween::KillSilently() {
    if (killed_) return;
    killed_ = true;
    playing_ = false;
    ReleaseHandles();
}

void Tween::ReleaseHandles() {
    if (manager_) manager_->Release(*this);
}

bool Tween::MakeFrom(bool) { return false; }

void Tween::Advance(double deltaTime) {
    if (!TargetAlive()) {
        KillSilently();
        return;
    }
    SeekTo(position_ + deltaTime);
    Finish();
}

void Tween::Finish() {
    if (killed_ || !completed_ || parent_) return;
    playing_ = false;
    if (options.autoKill) Kill();
}

void Tween::SeekTo(double time) {
    position_ = time;
    if ((time + kTweenTimeTolerance < options.delay && !started_) || !TargetAlive()) return;
    const std::uint32_t epoch = epoch_;
    if (!started_) {
        started_ = true;
        Startup();
        Fire(options.onStart);
        if (Interrupted(epoch)) return;
    }
    const double total = Total();
    const double elapsed = std::max(0.0, time - options.delay);
    // Sixty steps of 1/60 s may add up to just under 1 s; the tolerance lets the 60th finish. An
    // infinite total is never reached.
    const bool finished = elapsed >= total - kTweenTimeTolerance;
    Render(finished ? total : elapsed);
    if (Interrupted(epoch)) return;
    if (options.onUpdate) options.onUpdate();
    if (Interrupted(epoch)) return;
    if (!finished) {
        completed_ = false;
    } else if (!completed_) {
        completed_ = true;
        Fire(options.onComplete);
    }
}

void Tween::Render(double elapsed) {
    const double d = options.duration;
    const int loops = std::max(options.loops, 1);
    int loop = options.loops < 0 ? 0 : loops - 1;
    double t = 1;
    if (d > 0) {
        // On a loop boundary (within the tolerance) the loop that ends is shown at its end.
        loop = static_cast<int>(std::max(0.0, elapsed - kTweenTimeTolerance) / d);
        // With d = 1, elapsed 2.5 gives loop 2 and t 0.5; elapsed 1.0000005 gives loop 0, and the
        // minimum cuts t back to 1.
        t = std::min(1.0, (elapsed - loop * d) / d);
        if (options.loops >= 0 && loop >= loops) {
            loop = loops - 1;
            t = 1;
        }
    }
    // Mirrored before easing, so the way back retraces the same curve; two loops end at t = 0, the
    // start value.
    if (options.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    // Linear keeps double precision, which long sequences need to hit their items' times.
    Apply(options.ease == Ease::Linear ? t : Evaluate(options.ease, static_cast<float>(t)), loop);
}

}  // namespace engine
