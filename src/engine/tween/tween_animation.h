#pragma once
// TweenAnimation: a tween configured in scene data. The target object (its own object when empty)
// is moved, scaled or rotated through its transform; Fade, Color, AnchorPos and Fill use the first
// of its components that implements the matching interface of tween_targets.h.
//
// With autoPlay the tween is made and played at OnCreate; otherwise the first Play() or Restart()
// makes it. Start values are read when it starts playing. It is kept after completing (unless
// autoKill), so Restart() replays it from the same start values and Rewind() puts them back; after
// Kill() (or when its target is destroyed) the next Play() or Restart() makes a new one from the
// values at that moment. Disposing the component kills its tween.
//
// Data: {"type": "TweenAnimation", "fields": {"animationType": "Scale", "endValueV3": [1.2, 1.2, 1],
//        "duration": 0.3, "easeType": "OutBack", "loops": 2, "loopType": "Yoyo",
//        "onComplete": [{"target": 4, "type": "Popup", "method": "Hide"}]}}
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_handle.h"

namespace engine {

// The value each type uses: Move, LocalMove, Scale, Rotate, LocalRotate: endValueV3; Fade, Fill:
// endValueFloat; Color: endValueColor; AnchorPos: endValueV2; Path, LocalPath: path.
enum class TweenAnimationType { Move, LocalMove, Scale, Rotate, LocalRotate, Fade, Color, AnchorPos, Fill, Path, LocalPath };

class TweenAnimation : public Behaviour {
    DENTIST_COMPONENT(TweenAnimation, Behaviour)
public:
    static void Reflect(TypeBuilder<TweenAnimation>& t);

    TweenAnimationType animationType = TweenAnimationType::Move;
    Ref<GameObject> target;
    Vec3 endValueV3;
    Vec2 endValueV2;
    float endValueFloat = 0;
    Color endValueColor;
    std::vector<Vec3> path;
    RotateMode rotateMode = RotateMode::Fast;
    float duration = 1;
    float delay = 0;
    Ease easeType = kDefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;
    bool autoKill = false;
    bool isRelative = false;
    bool isFrom = false;
    SceneEvent<> onComplete;

    void Play();
    void Pause();
    // From the beginning (delay included), playing.
    void Restart();
    // Back to the start values, paused.
    void Rewind();
    void Kill();
    void Complete();
    bool IsPlaying() const { return tween_.IsPlaying(); }
    TweenHandle tween() const { return tween_; }

    void OnCreate() override;
    void OnDispose() override;

private:
    // The tween of the configured type, or an empty handle (with a warning) when the target
    // cannot take it.
    TweenHandle Make() const;
    void Create();

    TweenHandle tween_;
};

}  // namespace engine
