/*
 * Runs the patient's opening animation as a timed sequence. OnStart launches PlayAfterDelay, which
 * waits, plays the animation with a voice line and starts ShowMouth as a second routine beside
 * itself. A looping animation ends the sequence there; otherwise OnAnimationComplete follows after
 * one more wait. The SetNewAnimation methods play at once, outside this sequence, and raise no
 * event.
 */
#include "office/play_custom_skeleton_animation_after_start.h"

#include "engine/core/resources.h"
#include "office/dentist_game_manager.h"
#include "sound/sound_control.h"

namespace office {

void PlayCustomSkeletonAnimationAfterStart::Reflect(engine::TypeBuilder<PlayCustomSkeletonAnimationAfterStart>& t) {
    using C = PlayCustomSkeletonAnimationAfterStart;
    t.Field("OnAnimationComplete", &C::OnAnimationComplete)
        .Field("graphic", &C::graphic)
        .Field("animationRefAsset", &C::animationRefAsset)
        .Field("customTimeDelayForCompleteAnimationAction", &C::customTimeDelayForCompleteAnimationAction)
        .Field("useCustomTimeDelayForAction", &C::useCustomTimeDelayForAction)
        .Field("isLoop", &C::isLoop)
        .Field("startDelay", &C::startDelay)
        .Method("SetLoopStatus", &C::SetLoopStatus)
        .Method("SetNewAnimation", &C::SetNewAnimationByPath);
}

void PlayCustomSkeletonAnimationAfterStart::OnStart() { StartRoutine(PlayAfterDelay()); }

void PlayCustomSkeletonAnimationAfterStart::Play(const engine::AnimationReferenceAsset& animation) {
    if (graphic) graphic->SetAnimation(0, animation, isLoop);
}

engine::Routine PlayCustomSkeletonAnimationAfterStart::PlayAfterDelay() {
    co_await engine::WaitSeconds(startDelay);
    // Without an animation the whole sequence is dropped: no voice line, no mouth and no
    // completion event.
    if (!animationRefAsset) co_return;
    const float duration = animationRefAsset->duration;
    Play(*animationRefAsset);
    sound::SoundControl::Say(sound::VoiceLine::MouthOpens);
    // Both waits count from the start of the animation. With startDelay 0.5 and a duration of 2 s,
    // the mouth shows at 1 s and the event comes at 2.5 s, or at 1 s with a custom delay of 0.5.
    StartRoutine(ShowMouth(duration * 0.25f));
    if (isLoop) co_return;
    co_await engine::WaitSeconds(useCustomTimeDelayForAction ? customTimeDelayForCompleteAnimationAction : duration);
    OnAnimationComplete.Invoke();
}

engine::Routine PlayCustomSkeletonAnimationAfterStart::ShowMouth(float delay) {
    co_await engine::WaitSeconds(delay);
    // Looked up after the wait, so the mouth and character are those current at that moment.
    DentistGameManager* manager = DentistGameManager::Instance();
    if (!manager) co_return;
    if (manager->skeletonCharacterMouth) manager->skeletonCharacterMouth->gameObject()->SetActive(true);
    if (manager->currentCharacter) manager->currentCharacter->EnableEyesAndEyelids();
}

void PlayCustomSkeletonAnimationAfterStart::SetLoopStatus(bool isNextAnimationLooping) { isLoop = isNextAnimationLooping; }

// animationRefAsset is not changed, so a call made during startDelay is followed by the scene's
// own animation once the delay is over.
void PlayCustomSkeletonAnimationAfterStart::SetNewAnimation(
    std::shared_ptr<engine::AnimationReferenceAsset> animationReferenceAsset) {
    if (animationReferenceAsset) Play(*animationReferenceAsset);
}

void PlayCustomSkeletonAnimationAfterStart::SetNewAnimationByPath(std::string path) {
    SetNewAnimation(engine::Resources::Load<engine::AnimationReferenceAsset>(path));
}

DENTIST_REGISTER_COMPONENT(PlayCustomSkeletonAnimationAfterStart)

}  // namespace office
