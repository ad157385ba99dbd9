#pragma once
// UIIncomingCallPopup: a ringing call from a patient. While it rings the popup shakes (its
// vibrate animations restarted every durationDelay seconds) and closes by itself after
// timeForAutoClosePopup seconds. Taking the call stops the shake, turns the accept button into a
// hang-up button in the middle and plays the caller's voice (in the current language when
// characterClipTerm names a localised clip); the popup hides when the voice ends,
// or at once (with its closing animation) when the button is pressed again. The ring tone
// (callAudioClip) is not played: the ring loop only watches for the call being taken.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_asset.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace reception {

class UIIncomingCallPopup : public engine::Behaviour {
    DENTIST_COMPONENT(UIIncomingCallPopup, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<UIIncomingCallPopup>& t);

    engine::Ref<engine::Image> characterView;
    std::vector<engine::Ref<engine::TweenAnimation>> vibrateAnimations;
    engine::Ref<engine::Button> acceptCallButton;
    float durationDelay = 0.3f;
    float musicLoopDelay = 1.0f;
    engine::Ref<engine::Image> acceptCallButtonImage;
    std::shared_ptr<engine::Sprite> startAcceptCallViewSprite, afterAcceptCallViewSprite;
    engine::Ref<engine::Image> acceptCallImage;
    std::shared_ptr<engine::Sprite> startAcceptCallTubeSprite, afterAcceptCallTubeSprite;
    float timeForAutoClosePopup = 5.0f;
    engine::Ref<engine::Button> declineButton;
    std::vector<engine::Ref<engine::TweenAnimation>> closePopupAnimations;
    std::shared_ptr<engine::AudioClip> callAudioClip;
    std::shared_ptr<engine::AudioClip> characterClip;
    // When set, the caller speaks this localised term's clip in the current language instead
    // (characterClip where that language has none).
    std::string characterClipTerm;
    engine::Vec3 startScale{1, 1, 1};
    engine::Vec2 starAcceptButtonPos;
    bool isAcceptButtonClicked = false;
    engine::RoutineHandle vibrateRoutine, autoHideRoutine;
    engine::Event<> OnAcceptButtonClicked;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void ShowPopup();
    void AcceptCall();
    void ClosePopup();
    void HidePopup();
    void StopVibrate();

private:
    engine::Routine Vibrate();
    engine::Routine RingLoop();
    engine::Routine AutoHide();
    static engine::Routine HideAfter(engine::Ref<UIIncomingCallPopup> self, double seconds);
    engine::RectTransform* AcceptGraphicRect() const;

    engine::Connection acceptClick_;
};

// Restarts every animation of a list from its beginning.
void RestartAll(const std::vector<engine::Ref<engine::TweenAnimation>>& animations);
// The first animation's duration in whole milliseconds, as seconds (0 for an empty list).
double FirstDurationSeconds(const std::vector<engine::Ref<engine::TweenAnimation>>& animations);

}  // namespace reception
