/*
 * Keeps the reception's queue of patients, shows the front one's card and starts a game scene by
 * button or by a bar that fills on its own. OnStart saves the scene's queue on the first start; on
 * later ones it rebuilds the saved queue and moves it on by one. Outside RestoreQueue, index 0 of
 * charactersSequence is the front patient, while the saved order is read from the container's
 * children. Movement runs in routines and colour in tweens, with _isAnimationComplete holding back
 * a second advance. Both ways into the game meet in StartDentistGame, where gameStarting_ lets one
 * through.
 */
#include "reception/reception_manager.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/property_tweens.h"
#include "engine/tween/target_tweens.h"
#include "engine/tween/tween_manager.h"
#include "shell/loading_panel.h"
#include "shell/panel_manager.h"
#include "shell/player_data.h"
#include "shell/scene_controller.h"
#include "sound/button_sound.h"
#include "sound/sound_control.h"
#include "ui/button_background_animation.h"
#include "ui/press_animation.h"
#include "ui/ui_pick_animation.h"
#include "ui/ui_settings_panel.h"

namespace reception {
namespace {

constexpr float kBrightenSeconds = 1.0f;
constexpr float kFadeInSeconds = 0.1f;
// The leave fade and the rejoin delay are both 1 s, so the leaving patient has just faded out when
// the walk to the back place begins. Change the two together.
constexpr float kLeaveFadeSeconds = 1.0f;
constexpr float kRejoinDelay = 1.0f;
constexpr float kArrivalDelay = 1.0f;
// The automatic start comes about 4 s after FillProgressBar begins: 1 s of waiting, then 3 s of
// filling.
constexpr float kBarDelay = 1.0f;
constexpr float kBarSeconds = 3.0f;

ui::ButtonBackgroundAnimation* BackgroundAnimationOf(engine::Button* button) {
    return button ? button->GetComponent<ui::ButtonBackgroundAnimation>() : nullptr;
}

}  // namespace

DENTIST_REGISTER_COMPONENT(ReceptionManager)

void ReceptionManager::Reflect(engine::TypeBuilder<ReceptionManager>& t) {
    using C = ReceptionManager;
    t.Field("acceptCharacterButton", &C::acceptCharacterButton)
        .Field("characterCardImage", &C::characterCardImage)
        .Field("progressBar", &C::progressBar)
        .Field("charactersSequence", &C::charactersSequence)
        .Field("characterNotSeeingPos", &C::characterNotSeeingPos)
        .Field("moveCharacterToReceptionTime", &C::moveCharacterToReceptionTime)
        .Field("maskTransform", &C::maskTransform)
        .Field("charactersContainerTransform", &C::charactersContainerTransform)
        .Field("settingsButton", &C::settingsButton)
        .Field("characterComingClips", &C::characterComingClips)
        .Method("StartDentistGame", &C::StartDentistGame)
        .Method("StartAutoRedirect", &C::StartAutoRedirect)
        .Method("StopAutoRedirect", &C::StopAutoRedirect)
        .Method("OpenSettingsPanel", &C::OpenSettingsPanel)
        .Method("SelectNewCharacter", &C::SelectNewCharacter);
}

ReceptionManager* ReceptionManager::Instance() { return engine::FindService<ReceptionManager>(); }

void ReceptionManager::OnCreate() {
    service_.ProvideIfAbsent(*this);
}

void ReceptionManager::OnDispose() { service_.Withdraw(); }

// PlayerData has to exist by now, since its values are read without a test. The queue must be in
// order before the card is shown and the front patient animated, because both take whoever is at
// index 0.
void ReceptionManager::OnStart() {
    // The close button and the vanishing button background each restart the bar. If both signals
    // come, the later one simply begins the bar again, as StartAutoRedirect drops the run before
    // it.
    if (auto* panel = ui::UISettingsPanel::OfPanelManager())
        if (engine::Button* close = panel->CloseButton())
            closeClick_ = close->onClick.Connect([this] { StartAutoRedirect(); });
    if (auto* background = BackgroundAnimationOf(settingsButton.Get()))
        backgroundGone_ = background->OnBackgroundDisappear.Connect([this] { StartAutoRedirect(); });
    SetSettingsRaycast(true);
    if (shell::PanelManager* panels = shell::PanelManager::Instance()) panels->DisableWinPanel();

    shell::PlayerData* data = shell::PlayerData::Instance();
    const bool firstStart = data->isFirstStart->Value();
    if (firstStart) {
        shell::IndexesOfPlaces order;  // the scene's queue, whatever an older file held
        for (const auto& member : charactersSequence)
            if (member) order.indexes.push_back(member->characterID);
        data->indexesOfPlacesCharactersReception->SetValue(order);
        data->indexesOfPlacesCharactersReception->Save();
    } else {
        RestoreQueue();
    }
    if (sound::SoundControl* control = sound::SoundControl::Instance())
        control->PlayAmbient(sound::AudioDefault::Reception, true, 0, false, 1, true);
    // SelectNewCharacter shows the card again after an advance. This call serves the first start,
    // and the case where the advance returns early because there are fewer than two patients.
    ShowFrontCard();
    if (!charactersSequence.empty() && charactersSequence[0]) {
        charactersSequence[0]->SetNewLoopAnimation(charactersSequence[0]->cryAnimationAsset);
        // Heard here on the first start only. On later starts the advance below brings another
        // patient to the front, and PlayCharacterComingSound starts that one's cry.
        if (firstStart) StartRoutine(Cry(charactersSequence[0]));
    }
    if (engine::Button* accept = acceptCharacterButton.Get())
        acceptClick_ = accept->onClick.Connect([this] { StartDentistGame(); });
    if (!firstStart) SelectNewCharacter();
    // Cleared only after the choices above have been made from the old value; from the next start
    // on, the saved queue is restored instead.
    data->isFirstStart->SetValue(false);
    data->isFirstStart->Save();
    barRoutine_ = StartRoutine(FillProgressBar());
}

void ReceptionManager::OnDeactivate() {
    acceptClick_.Disconnect();
}

// The saved order as a whole queue from back to front: each patient once, in the saved order
// where the save names it; the ones it lacks (an old or damaged save: a shorter list, a repeated
// or unknown name) join at the back, in the scene's order, so the saved front patient stays in front.
std::vector<std::string> ReceptionManager::WholeOrder(const std::vector<std::string>& saved) const {
    // Example: the scene has A, B, C from front to back and the save holds B, A, B, X. The second
    // B and the unknown X are dropped, leaving B, A; C is missing and goes in at the beginning.
    // The result is C, B, A, with A still in front.
    std::vector<std::string> order;
    const auto known = [this](const std::string& id) {
        return std::any_of(charactersSequence.begin(), charactersSequence.end(),
                           [&id](const engine::Ref<Character>& m) { return m && m->characterID == id; });
    };
    const auto taken = [&order](const std::string& id) { return std::find(order.begin(), order.end(), id) != order.end(); };
    for (const std::string& id : saved)
        if (known(id) && !taken(id)) order.push_back(id);
    std::vector<std::string> missing;
    for (auto it = charactersSequence.rbegin(); it != charactersSequence.rend(); ++it)
        if (*it && !taken((*it)->characterID)) missing.push_back((*it)->characterID);
    // Equal sizes mean that no saved name was dropped, so the order is the save itself and needs
    // no warning. With a repeated name, such as C, B, B, A, nobody is missing but the sizes
    // differ, and the repaired order is logged.
    if (missing.empty() && order.size() == saved.size()) return order;
    order.insert(order.begin(), missing.begin(), missing.end());
    engine::Log::Warning("Reception: the saved queue ({}) does not match the scene's patients; using ({})",
                         fmt::join(saved, ", "), fmt::join(order, ", "));
    return order;
}

// Reorders the members by the save and gives each the place that belongs to its rank. The list
// runs from back to front while this works and is turned round at the end. Every member needs a
// valid reference and an objectRect, as both are used without a test.
void ReceptionManager::RestoreQueue() {
    auto& members = charactersSequence;
    const int n = static_cast<int>(members.size());
    // The places are read before anyone is moved, and from the last member to the first, so that
    // places[0] is the back of the queue like the first saved name.
    std::vector<engine::Vec2> places;
    for (int k = 0; k < n; ++k)
        places.push_back(members[static_cast<std::size_t>(n - 1 - k)]->objectRect->anchoredPosition());
    const std::vector<std::string> saved =
        WholeOrder(shell::PlayerData::Instance()->indexesOfPlacesCharactersReception->Value().indexes);
    // Example: members A, B, C stand at a, b, c, so the places are c, b, a; the save is B, C, A.
    // Step 0 swaps B with A, and B goes to c. Step 1 swaps C with A, and C goes to b. Step 2 finds
    // A already in its slot, at a. Ranks below i are settled and no longer searched.
    for (int i = 0; i < n && i < static_cast<int>(saved.size()); ++i) {
        // Only members not placed yet: a repeated identifier cannot pull a placed patient away.
        for (int j = i; j < n; ++j) {
            if (members[static_cast<std::size_t>(j)]->characterID != saved[static_cast<std::size_t>(i)]) continue;
            std::swap(members[static_cast<std::size_t>(i)], members[static_cast<std::size_t>(j)]);
            members[static_cast<std::size_t>(i)]->transform()->SetSiblingIndex(i);
            members[static_cast<std::size_t>(i)]->objectRect->SetAnchoredPosition(places[static_cast<std::size_t>(i)]);
            members[static_cast<std::size_t>(j)]->objectRect->SetAnchoredPosition(places[static_cast<std::size_t>(j)]);
            break;
        }
    }
    for (int j = 1; j < n; ++j) {
        Character* member = members[static_cast<std::size_t>(j)].Get();
        member->transform()->SetSiblingIndex(n - j);
        if (j == 1) {
            members[0]->SetNewLoopAnimation(members[0]->cryAnimationAsset);
            BrightenMember(member, false);
        } else if (j == 2) {
            if (maskTransform) {
                maskTransform->SetParent(member->transform(), false);
                maskTransform->SetAnchoredPosition({0, 0});
            }
            members[0]->SetNewLoopAnimation(members[0]->startReceptionIdleAnimationAsset);
            BrightenMember(member, true);
        }
    }
    // The save runs from back to front, but the rest of the class takes index 0 as the front
    // patient.
    std::reverse(members.begin(), members.end());
}

// Without a graphic no tween starts, so this call will not set _isAnimationComplete. When several
// patients are brightened at once, the first tween to complete sets it. The tween is bound to the
// graphic, which lets SelectNewCharacter stop it with KillTweensOf.
void ReceptionManager::BrightenMember(Character* character, bool fadeIn) {
    engine::SkeletonGraphic* graphic = character->graphic.Get();
    if (!graphic) return;
    engine::Ref<ReceptionManager> self(this);
    engine::Ref<engine::SkeletonGraphic> target(graphic);
    // The colour goes to white while the alpha is left to its own fade.
    engine::To([target] { return target ? engine::Vec3{target->color.r, target->color.g, target->color.b} : engine::Vec3{}; },
               [target](engine::Vec3 rgb) {
                   if (target) target->color = {rgb.x, rgb.y, rgb.z, target->color.a};
               },
               engine::Vec3{1, 1, 1}, kBrightenSeconds)
        .SetTarget(graphic)
        .OnComplete([self] {
            if (self) self->_isAnimationComplete = true;
        });
    if (fadeIn) FadeIn(character);
}

void ReceptionManager::FadeIn(Character* character) {
    if (engine::SkeletonGraphic* graphic = character->graphic.Get()) engine::DOFade(graphic, 1.0f, kFadeInSeconds);
}

// Sends the front patient away and moves everybody else up one place. Does nothing while an
// earlier advance is still brightening its patients, or with fewer than two members. The list is
// changed at once, while the visible moves run on in routines, so callers see the new front
// patient immediately after the call.
void ReceptionManager::SelectNewCharacter() {
    auto& members = charactersSequence;
    const int n = static_cast<int>(members.size());
    if (!_isAnimationComplete || n < 2) return;
    engine::Ref<Character> first = members[0];
    _isAnimationComplete = false;
    sound::SoundControl::Say(sound::VoiceLine::PatientLeaves);
    // The restore's tweens give way to the advance's.
    for (const auto& member : members)
        if (member && member->graphic) engine::KillTweensOf(member->graphic.Get());
    // Every target is read before anyone moves.
    std::vector<engine::Vec2> places;
    // With places a, b, c the second patient walks to a, the third to b, and the leaving one ends
    // up at c. Reading them later could pick up positions already changed by the moves.
    for (const auto& member : members) places.push_back(member->objectRect->anchoredPosition());
    // Two routines move the same patient in turn: out of sight now, then to the back place after
    // the rejoin delay. The second takes its starting point only when its wait is over.
    StartRoutine(MoveCharacterToPos(first, characterNotSeeingPos, 0));
    StartRoutine(MoveCharacterToPos(first, places.back(), kRejoinDelay));
    if (first->graphic) engine::DOFade(first->graphic.Get(), 0.0f, kLeaveFadeSeconds);
    for (int i = 1; i < n; ++i) {
        Character* member = members[static_cast<std::size_t>(i)].Get();
        StartRoutine(MoveCharacterToPos(member, places[static_cast<std::size_t>(i - 1)], 0));
        // With three patients the second gets child index 2 and the third gets 1, which leaves 0
        // to the leaving one. The container's children thus run from back to front, the order that
        // SaveContainerOrder stores.
        member->transform()->SetSiblingIndex(n - i);
        if (i == 2) {
            // Old index 2 is the patient who becomes second in the queue. Parenting without
            // keeping the world position and then zeroing the anchored position centres the mask's
            // anchor on this patient.
            if (maskTransform) {
                maskTransform->SetParent(member->transform(), false);
                maskTransform->SetAnchoredPosition({0, 0});
            }
            // Replaces the crying loop that the pass for i == 1 gave to the leaving patient. With
            // only two patients this pass does not happen and the crying loop stays.
            members[0]->SetNewLoopAnimation(members[0]->startReceptionIdleAnimationAsset);
            BrightenMember(member, true);
        } else if (i == 1) {
            members[0]->SetNewLoopAnimation(members[0]->cryAnimationAsset);
            // Faded in as well: the restore's fade-in of a patient that waited unseen was killed above.
            BrightenMember(member, true);
        } else {
            FadeIn(member);  // a patient coming up from the hidden back places of a longer queue
        }
    }
    // Up to here members[0] was the leaving patient; from here on it is the new front one, so the
    // card can be refreshed. The leaving patient is kept in first and joins the end of the list
    // below.
    members.erase(members.begin());
    ShowFrontCard();
    StartRoutine(PlayCharacterComingSound());
    members.push_back(first);
    members[0]->SetNewLoopAnimation(members[0]->cryAnimationAsset);
    // Has to follow the SetSiblingIndex calls, since the child order is what gets saved.
    SaveContainerOrder();
}

// Takes the order from the container's direct children, not from charactersSequence. Children
// without a Character are passed over, and a repeated identifier is stored only at its first
// position. With no container an empty order is saved, which WholeOrder later fills up from the
// scene's patients.
void ReceptionManager::SaveContainerOrder() {
    shell::PlayerData* data = shell::PlayerData::Instance();
    shell::IndexesOfPlaces order;
    if (engine::Transform* container = charactersContainerTransform.Get())
        for (int i = 0; i < container->childCount(); ++i)
            if (auto* member = container->GetChild(i)->gameObject()->GetComponent<Character>())
                if (std::find(order.indexes.begin(), order.indexes.end(), member->characterID) == order.indexes.end())
                    order.indexes.push_back(member->characterID);
    data->indexesOfPlacesCharactersReception->SetValue(order);
    data->indexesOfPlacesCharactersReception->Save();
}

void ReceptionManager::ShowFrontCard() {
    if (characterCardImage && !charactersSequence.empty() && charactersSequence[0])
        characterCardImage->sprite = charactersSequence[0]->animalCardSprite;
}

engine::Routine ReceptionManager::Cry(engine::Ref<Character> character) {
    if (!character) co_return;
    const std::shared_ptr<engine::AudioClip> cry = character->cryAudioClip;
    sound::SoundControl::PlayEffectOnce(cry);
    // A patient without a cry clip gives a wait of 0, so the voice line follows without a pause.
    co_await engine::WaitSeconds(cry ? cry->Length() : 0);
    sound::SoundControl::Say(sound::VoiceLine::PatientCries);
}

// Moves in a straight line at an even pace. The starting point is read after the wait, so a
// delayed move begins from wherever an earlier one has brought the patient. The reference is
// tested after every wait, because the patient may be gone by then.
engine::Routine ReceptionManager::MoveCharacterToPos(engine::Ref<Character> character, engine::Vec2 targetPos,
                                                     float startAwaitTime) {
    co_await engine::WaitSeconds(startAwaitTime);
    if (!character) co_return;
    const engine::Vec2 start = character->objectRect->anchoredPosition();
    float t = 0;
    // The loop runs until t has passed 1 and k is held at 1, so the patient lands exactly on
    // targetPos. With a move time of 2 s and frames of 0.5 s, t takes the values 0.25, 0.5, 0.75,
    // 1 and 1.25.
    while (t <= 1) {
        t += static_cast<float>(engine::Time::Get().deltaTime) / moveCharacterToReceptionTime;
        const float k = std::clamp(t, 0.0f, 1.0f);
        if (!character) co_return;
        character->objectRect->SetAnchoredPosition(start + (targetPos - start) * k);
        co_await engine::NextFrame();
    }
}

// SelectNewCharacter starts this before the leaving patient has been put back into the list, but
// the first wait lets that call finish. The front patient is looked up only after the clip has
// played, so the cry belongs to whoever is in front at that moment.
engine::Routine ReceptionManager::PlayCharacterComingSound() {
    co_await engine::WaitSeconds(kArrivalDelay);
    sound::SoundControl* control = sound::SoundControl::Instance();
    if (!control || characterComingClips.empty()) co_return;
    const int last = static_cast<int>(characterComingClips.size()) - 1;
    const int pick = engine::GameRandom().Range(0, std::max(last, 1));
    const auto& clip = characterComingClips[static_cast<std::size_t>(pick)];
    control->PlayCustomEffectClip(clip, std::nullopt, false);
    // The patient who came to the front cries once the arrival has been heard.
    co_await engine::WaitSeconds(clip ? clip->Length() : 0);
    if (!charactersSequence.empty()) StartRoutine(Cry(charactersSequence[0]));
}

// Once the game is starting, a late signal from the settings must not bring the bar back, as it
// would also make the accept button respond again.
void ReceptionManager::StartAutoRedirect() {
    if (gameStarting_) return;
    // A bar still filling (it went on under the settings panel) gives way to the new one.
    StopAutoRedirect();
    barRoutine_ = StartRoutine(FillProgressBar());
}

// The bar runs in two stages, a waiting routine and then a tween, and either may be under way.
// Both have to be stopped: a routine left waiting would start a new tween after its delay.
void ReceptionManager::StopAutoRedirect() {
    progressBarTweener.Kill();
    StopRoutine(barRoutine_);
    if (progressBar) progressBar->SetFillAmount(0);
}

// Also switches the accept button's taps back on, the counterpart to StartDentistGame switching
// them off. The tween's handle is kept in progressBarTweener so that StopAutoRedirect and
// StartDentistGame can stop the filling halfway.
engine::Routine ReceptionManager::FillProgressBar() {
    if (acceptCharacterButton && acceptCharacterButton->targetGraphic)
        acceptCharacterButton->targetGraphic->raycastTarget = true;
    co_await engine::WaitSeconds(kBarDelay);
    if (!progressBar) co_return;
    progressBarTweener.Kill();
    engine::Ref<ReceptionManager> self(this);
    progressBarTweener = engine::DOFillAmount(progressBar.Get(), 1.0f, kBarSeconds).OnComplete([self] {
        if (!self) return;
        // Tested when the bar is full rather than when it starts, because the panel may have been
        // opened in between. With the panel open the bar drops to 0 and no game starts; closing
        // the panel begins a new run.
        engine::GameObject* panel = shell::PanelManager::Instance() ? shell::PanelManager::Instance()->settingsPanel.Get() : nullptr;
        if (panel && panel->activeInHierarchy()) {
            if (self->progressBar) self->progressBar->SetFillAmount(0);
            return;
        }
        self->StartDentistGame();
        if (self->acceptCharacterButton)
            if (auto* click = self->acceptCharacterButton->GetComponent<sound::ButtonSound>()) click->PlaySoundEffect();
    });
}

// Switches taps on the settings button together with its background and the controls on it.
// OnStart turns them on, and StartDentistGame turns them off so that the settings cannot be opened
// while the game is starting.
void ReceptionManager::SetSettingsRaycast(bool value) {
    engine::Button* settings = settingsButton.Get();
    if (!settings) return;
    if (settings->targetGraphic) settings->targetGraphic->raycastTarget = value;
    auto* background = BackgroundAnimationOf(settings);
    engine::RectTransform* rect = background ? background->ButtonBackground() : nullptr;
    if (!rect) return;
    if (auto* image = rect->gameObject()->GetComponent<engine::Image>()) image->raycastTarget = value;
    // The buttons the background carries too: the padlock lies right under the settings button,
    // so a tap on the switched-off settings button would reach it.
    for (engine::Selectable* carried : rect->gameObject()->GetComponentsInChildren<engine::Selectable>())
        if (carried->targetGraphic) carried->targetGraphic->raycastTarget = value;
}

// Reached from the accept button, from the full bar and by name through Reflect. The flag goes up
// before anything else, so a tap in the same moment as the full bar cannot start the game twice.
// Stopping the tween and the routine covers a tap at either stage of the bar.
void ReceptionManager::StartDentistGame() {
    if (gameStarting_) return;
    gameStarting_ = true;
    progressBarTweener.Kill();
    StopRoutine(barRoutine_);
    if (acceptCharacterButton && acceptCharacterButton->targetGraphic)
        acceptCharacterButton->targetGraphic->raycastTarget = false;
    SetSettingsRaycast(false);
    StartRoutine(StartGame());
}

engine::Routine ReceptionManager::StartGame() {
    ui::UIPickAnimation* pick = acceptCharacterButton ? acceptCharacterButton->GetComponent<ui::UIPickAnimation>() : nullptr;
    if (pick) {
        pick->PlayPickAnimationAndEffect();
        // The reference lets the wait end if the button is destroyed while its animation plays.
        // Without a pick animation there is no wait at all.
        engine::Ref<ui::UIPickAnimation> picked(pick);
        while (picked && picked->isPlaying) co_await engine::NextFixedStep();
    }
    shell::PanelManager* panels = shell::PanelManager::Instance();
    if (panels && panels->doctorOffice) panels->doctorOffice->gameObject()->SetActive(true);
    if (shell::SceneController* controller = shell::SceneController::Instance())
        if (!charactersSequence.empty() && charactersSequence.back())
            controller->StartRoutine(controller->LoadSceneByFade(charactersSequence.back()->sceneName));
    SelectNextCharacterWithoutMovingSequence();
}

// Turns A, B, C into B, C, A in the list alone. No transform is touched, so the order saved from
// the container does not reflect the turn; the visible advance belongs to SelectNewCharacter.
void ReceptionManager::SelectNextCharacterWithoutMovingSequence() {
    if (charactersSequence.empty()) return;
    std::rotate(charactersSequence.begin(), charactersSequence.begin() + 1, charactersSequence.end());
    SaveContainerOrder();
}

// Counts from 0 in the stored order, not in the list on screen: with C, B, A saved, A gives 2. An
// identifier that is not in the save gives -1, so test for that before using the result as an
// index.
int ReceptionManager::GetPosIndexFromLastSavedSequenceWithID(const std::string& id) const {
    const auto& saved = shell::PlayerData::Instance()->indexesOfPlacesCharactersReception->Value().indexes;
    auto it = std::find(saved.begin(), saved.end(), id);
    return it == saved.end() ? -1 : static_cast<int>(it - saved.begin());
}

void ReceptionManager::OpenSettingsPanel() {
    auto* background = BackgroundAnimationOf(settingsButton.Get());
    engine::RectTransform* target = background ? background->ButtonBackground() : nullptr;
    // The panel manager is looked up when the action runs, not when the button is pressed, so
    // nothing is held during the press animation.
    ButtonAnimationWithAction(target, [] {
        if (shell::PanelManager* panels = shell::PanelManager::Instance()) panels->ShowSettingsPanel();
    });
}

// Without a button there is nothing to animate and the action runs at once, so the settings still
// open when the button has no background. An empty action is allowed on that path.
void ReceptionManager::ButtonAnimationWithAction(engine::Transform* button, std::function<void()> action) {
    if (!button) {
        if (action) action();
        return;
    }
    ui::PlayPressAnimation(button, 0.1f, 0.2f, {}, std::move(action));
}

}  // namespace reception
