#pragma once
// UIWinPopup: the win panel. When it opens its stars fly in one after another, each with its own
// sound; then the bar fills over 3 s and, unless StopAutoRedirect was called, the game goes back
// to reception.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace office {

class UIWinPopup : public engine::Behaviour {
    DENTIST_COMPONENT(UIWinPopup, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<UIWinPopup>& t);

    // In the order they fly in; their authored anchored positions are where they land.
    std::vector<engine::Ref<engine::RectTransform>> stars;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Button> continueButton;
    // One per star, by index.
    std::vector<std::shared_ptr<engine::AudioClip>> starAudioClip;
    bool isAutoRedirect = false;
    engine::TweenHandle progressBarTweener;

    void OnActivate() override;
    void OnDeactivate() override;

    // Starts the star sequence again.
    void WinAnimation();
    // The continue path: no automatic return; the bar fills in 0.5 s instead.
    void StopAutoRedirect();

private:
    engine::Routine StarSequence();
    void FlyIn(engine::RectTransform* star);
    void FillProgressBar();

    engine::RoutineHandle starRoutine_;
};

}  // namespace office
