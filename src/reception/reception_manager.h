#pragma once
// ReceptionManager: the reception's driver. The queue of waiting patients is charactersSequence
// (index 0 at the front); the children of charactersContainerTransform are the same patients from
// the back of the queue to the front, and that child order is what the saved record
// "charactersReceptionPositions" holds, so its last entry is the patient the office treats. After
// a treatment the queue is restored as it was and advances by one place: the treated patient walks
// off, fading, and rejoins at the back; everyone else moves one place forward. The front patient
// cries and its card shows; the accept button or the auto-start bar starts its treatment.
//
// A saved queue that does not match the scene (missing entries, unknown or repeated identifiers)
// keeps the scene's arrangement for the places it does not match; the next save writes every
// patient once. In a queue of more than three, every patient moving up from the fourth place on
// fades in as the third does, so that no place stays empty once the treated patient has gone to
// the back. The front patient's cry (its cryAudioClip) is heard at the first visit and, after
// an advance, right after the arrival clip; the arrival clip is drawn from every clip but the last,
// which keeps the original range and leaves the last clip out (a list of one clip always plays it).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_asset.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/services.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "office/animal_dentist_character.h"

namespace reception {

class ReceptionManager : public engine::Behaviour {
    DENTIST_COMPONENT(ReceptionManager, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<ReceptionManager>& t);

    engine::Ref<engine::Button> acceptCharacterButton;
    engine::Ref<engine::Image> characterCardImage;
    engine::Ref<engine::Image> progressBar;
    std::vector<engine::Ref<office::AnimalDentistCharacter>> charactersSequence;
    engine::Vec2 characterNotSeeingPos;
    float moveCharacterToReceptionTime = 1.0f;
    engine::Ref<engine::RectTransform> maskTransform;
    engine::Ref<engine::Transform> charactersContainerTransform;
    engine::Ref<engine::Button> settingsButton;
    std::vector<std::shared_ptr<engine::AudioClip>> characterComingClips;
    bool _isAnimationComplete = true;
    engine::TweenHandle progressBarTweener;

    // The live reception, or null.
    static ReceptionManager* Instance();

    void OnCreate() override;
    void OnStart() override;
    void OnDeactivate() override;
    void OnDispose() override;

    void StartDentistGame();
    void StartAutoRedirect();
    void StopAutoRedirect();
    void OpenSettingsPanel();
    void SelectNewCharacter();
    void SelectNextCharacterWithoutMovingSequence();
    int GetPosIndexFromLastSavedSequenceWithID(const std::string& id) const;
    void ButtonAnimationWithAction(engine::Transform* button, std::function<void()> action);

    // Whether a treatment has been started (the accept button or the bar).
    bool isGameStarting() const { return gameStarting_; }

private:
    using Character = office::AnimalDentistCharacter;
    engine::ServiceEntry<ReceptionManager> service_;
    void RestoreQueue();
    std::vector<std::string> WholeOrder(const std::vector<std::string>& saved) const;
    void SaveContainerOrder();
    void ShowFrontCard();
    // The patient's cry, then its "ouch" line once the cry has been heard.
    engine::Routine Cry(engine::Ref<Character> character);
    void SetRaycast(bool value);
    void SetSettingsRaycast(bool value);
    // Tweens a member's colour to white (completion ends the advance); with `fadeIn` its alpha to 1 too.
    void BrightenMember(Character* character, bool fadeIn);
    void FadeIn(Character* character);
    engine::Routine MoveCharacterToPos(engine::Ref<Character> character, engine::Vec2 targetPos, float startAwaitTime);
    engine::Routine PlayCharacterComingSound();
    engine::Routine FillProgressBar();
    engine::Routine StartGame();

    engine::RoutineHandle barRoutine_;
    engine::Connection acceptClick_, closeClick_, backgroundGone_;
    bool gameStarting_ = false;
};

}  // namespace reception
