/*
 * Samples the y-scale curves of one named state at a clock that Play resets and Tick advances.
 * Both pose through Apply, which reads the state from playing_, so that must be set before Apply
 * runs.
 */
#include "engine/anim/frame_animator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Needs at least one key. Outside the keys the nearest end value holds; between (0, 0) and (0.1,
// 1), a time of 0.05 gives 0.5.
float SampleKeys(const std::vector<FrameKey>& keys, float time) {
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const FrameKey& k) { return t < k.time; });
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;
    const FrameKey& prev = *(next - 1);
    float span = next->time - prev.time;
    return span > 0 ? prev.value + (next->value - prev.value) * (time - prev.time) / span : next->value;
}

}  // namespace

void FrameAnimator::Reflect(TypeBuilder<FrameAnimator>& t) {
    t.Field("states", &FrameAnimator::states).Method("Play", &FrameAnimator::Play);
}

void FrameAnimator::Play(const std::string& state) {
    auto it = std::find_if(states.begin(), states.end(), [&](const FrameAnimatorState& s) { return s.name == state; });
    if (it == states.end()) {
        Log::Error("{}: no animator state '{}'", name(), state);
        return;
    }
    // Points into states, so that vector must not change while a state plays.
    playing_ = &*it;
    time_ = 0;
    Apply(0);
}

void FrameAnimator::Tick() {
    if (!playing_) return;
    time_ += Time::Get().deltaTime;
    Apply(static_cast<float>(std::min<double>(time_, playing_->duration)));
    // Cleared only after the clamped last pose is applied, because Apply reads playing_.
    if (time_ >= playing_->duration) playing_ = nullptr;
}

void FrameAnimator::Apply(float time) const {
    for (const FrameCurve& curve : playing_->curves) {
        Transform* target = curve.target.Get();
        if (!target || curve.scaleY.empty()) continue;
        Vec3 s = target->localScale();
        target->SetLocalScale({s.x, SampleKeys(curve.scaleY, time), s.z});
    }
}

DENTIST_REGISTER_COMPONENT(FrameAnimator)

}  // namespace engine
