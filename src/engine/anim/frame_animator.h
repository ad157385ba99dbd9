#pragma once
// FrameAnimator: plays named states once. A state has a duration and curves, each a list of
// (time, value) keys for the y scale of a target object, interpolated linearly; the "Eyelid" state
// closes and opens the lids (0 -> 1 -> 0). Playing a state restarts it; at its end its last keys
// stay applied.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

struct FrameKey {
    float time = 0;
    float value = 0;
    static void Reflect(TypeBuilder<FrameKey>& t) { t.Field("time", &FrameKey::time).Field("value", &FrameKey::value); }
};

struct FrameCurve {
    Ref<Transform> target;
    std::vector<FrameKey> scaleY;  // ascending time
    static void Reflect(TypeBuilder<FrameCurve>& t) {
        t.Field("target", &FrameCurve::target).Field("scaleY", &FrameCurve::scaleY);
    }
};

struct FrameAnimatorState {
    std::string name;
    float duration = 0;
    std::vector<FrameCurve> curves;
    static void Reflect(TypeBuilder<FrameAnimatorState>& t) {
        t.Field("name", &FrameAnimatorState::name)
            .Field("duration", &FrameAnimatorState::duration)
            .Field("curves", &FrameAnimatorState::curves);
    }
};

class FrameAnimator : public Behaviour {
    DENTIST_COMPONENT(FrameAnimator, Behaviour)
public:
    static void Reflect(TypeBuilder<FrameAnimator>& t);

    std::vector<FrameAnimatorState> states;

    // Starts the named state from its beginning; an unknown name is an error line.
    void Play(const std::string& state);
    bool isPlaying() const { return playing_ != nullptr; }
    void Tick() override;

private:
    void Apply(float time) const;
    const FrameAnimatorState* playing_ = nullptr;
    double time_ = 0;
};

}  // namespace engine
