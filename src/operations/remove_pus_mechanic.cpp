/*
 * Searches for a spot with a dragged tool and, once one is found, hands over to the next stage.
 * Tick tests the held tool against the list of spots, and the first hit goes through LockOnto and
 * a growth tween to OnGrown, which removes the spot and switches stage. The flag isTargetFinded
 * ties these steps together: from lock-on until it is cleared on reactivation, releases, the
 * return of the graphic and the per-frame scaling are all held off. The flag isMiniGameTool
 * decides which stage follows and whether the found spot is destroyed on deactivation.
 */
#include "operations/remove_pus_mechanic.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/tween/tweening.h"
#include "office/dentist_game_manager.h"
#include "operations/remove_bad_smell_mechanic.h"
#include "operations/syringe_mechanic.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(RemovePusMechanic)

namespace {
constexpr float kGraphicTweenTime = 0.2f;
// Applies to x and y only, on top of the usual pressed scale, so a found spot makes the tool
// visibly larger than merely holding it does.
constexpr float kFoundGrowth = 1.1f;
constexpr float kStageSwitchDelay = 1;
}  // namespace

// The found flag and the current target are run-time state and stay out of the reflected fields.
void RemovePusMechanic::Reflect(engine::TypeBuilder<RemovePusMechanic>& t) {
    t.Field("targets", &RemovePusMechanic::targets)
        .Field("syringe", &RemovePusMechanic::syringe)
        .Field("syringeMiniGameView", &RemovePusMechanic::syringeMiniGameView)
        .Field("removePusMiniGame", &RemovePusMechanic::removePusMiniGame)
        .Field("removePusMiniGameView", &RemovePusMechanic::removePusMiniGameView)
        .Field("antiseptic", &RemovePusMechanic::antiseptic)
        .Field("moveAudioClip", &RemovePusMechanic::moveAudioClip)
        .Field("throatObject", &RemovePusMechanic::throatObject)
        .Field("isMiniGameTool", &RemovePusMechanic::isMiniGameTool)
        .Field("throatHintSpeed", &RemovePusMechanic::throatHintSpeed)
        .Field("throatHintFadeValue", &RemovePusMechanic::throatHintFadeValue)
        .Field("throatHint", &RemovePusMechanic::throatHint);
}

void RemovePusMechanic::SetupTargets() {
    // A list that already has entries is kept. The mini-game instance never falls back to the
    // mouth, since its spots must come from its own list.
    if (isMiniGameTool || !targets.empty()) return;
    if (office::DentistGameManager* office = office::DentistGameManager::Instance())
        if (office->skeletonCharacterMouth) targets.push_back(office->skeletonCharacterMouth->transform());
}

void RemovePusMechanic::OnStart() {
    if (!targets.empty()) AimHintAt(targets.front().Get());
}

// ---- activation --------------------------------------------------------------------------------

void RemovePusMechanic::OnActivate() {
    transform()->SetPosition(startToolPosition);
    if (graphicObject) graphicObject->transform()->SetLocalScale(startScale);
    isPressed = false;
    isHintEnabled = true;
    Initialise();
    // Only a tool whose graphic was hidden takes this branch. It clears the found flag so that the
    // new search can lock on; if the graphic is already showing, the flag keeps its value.
    if (graphicObject && !graphicObject->activeSelf()) {
        graphicObject->SetActive(true);
        SwitchToolPulseOn();
        ChangeState(office::OperationStep::Activate);
        isTargetFinded = false;
    }
    HintTool();
    OnProgress(0);
    if (throatObject) throatObject->SetActive(true);
    // A hint that is already set wins; otherwise the office's renderer is looked up and kept for
    // later activations.
    if (!throatHint)
        if (office::DentistGameManager* office = office::DentistGameManager::Instance())
            if (office->throatHint) throatHint = office->throatHint->gameObject()->GetComponent<engine::SpriteRenderer>();
}

void RemovePusMechanic::Initialise() {
    // An empty list means that nothing is left to find. OnGrown removes each found spot, so
    // activating the main instance again after its only spot was found ends the operation here.
    if (targets.empty()) EndMechanic(1);
    if (!isMiniGameTool) return;
    SetupTouchComponents();
    SubscribeToInputEvents();
    SetupTargets();
    ShowToolHint();
    startLocalPos = transform()->localPosition();
    EnableMoving();
}

void RemovePusMechanic::OnDeactivate() {
    // The mini-game's spot is used up and destroyed with the stage. The main instance must leave
    // its target alone, because that can be the patient's mouth itself.
    if (isMiniGameTool && currentTarget) engine::Destroy(currentTarget->gameObject());
    OnProgress(0);
    if (throatObject) throatObject->SetActive(false);
}

// ---- throat hint -------------------------------------------------------------------------------

void RemovePusMechanic::PulseThroatHint(bool towardsVisible) {
    engine::SpriteRenderer* hint = throatHint.Get();
    // This test is what ends the pulse. Each finished fade calls back into this method, so the
    // chain stops at the first fade that completes after the tool was let go. With the defaults,
    // alpha rises to 0.6 in 0.5 s and falls to 0 in another 0.5 s, a one-second cycle.
    if (!hint || !IsToolPicked() || isMiniGameTool) return;
    engine::DOFade(hint, towardsVisible ? throatHintFadeValue : 0, throatHintSpeed)
        .OnComplete([self = engine::Ref<RemovePusMechanic>(this), towardsVisible] {
            if (self) self->PulseThroatHint(!towardsVisible);
        });
}

void RemovePusMechanic::FadeThroatHintOut() {
    engine::SpriteRenderer* hint = throatHint.Get();
    if (!hint) return;
    // The running pulse fade has to go first, or two tweens would drive the same alpha.
    engine::KillTweensOf(hint);
    engine::DOFade(hint, 0, throatHintSpeed);
}

// ---- picking up and letting go -----------------------------------------------------------------

void RemovePusMechanic::OnPress(const engine::PointerEvent& event) {
    // The base press comes first because the pulse gives up at once unless the tool counts as
    // picked.
    LockOnTool::OnPress(event);
    PulseThroatHint(true);
}

void RemovePusMechanic::OnRelease(const engine::PointerEvent&) {
    FadeThroatHintOut();
    ChangeHand(office::HandStep::Drop);
    // After lock-on the tool has to stay on the spot until the stage switch, so the press state is
    // left as it is and nothing moves back.
    if (isTargetFinded) return;
    isPressed = isDragged = false;
    if (gameObject()->activeInHierarchy() && !isAnimated) {
        ReturnToStartPoint();
        ReturnToStartPos();
    }
}

void RemovePusMechanic::OnMouseUpAction() {
    FadeThroatHintOut();
    ChangeHand(office::HandStep::Drop);
    LockOnTool::OnMouseUpAction();
}

void RemovePusMechanic::ReturnToStartPoint() {
    if (isTargetFinded || !graphicObject) return;
    engine::Transform* graphic = graphicObject->transform();
    // Completing the earlier tween before replacing it keeps two rotations from running on the
    // graphic at once; the move below follows the same pattern. Only the graphic's offset within
    // the tool is reset here, while ReturnToStartPos deals with the tool itself.
    rotateToPressedPosTween.Complete();
    rotateToPressedPosTween = engine::DOLocalRotate(graphic, startGraphicsRotation, kGraphicTweenTime);
    _moveToPressedPosTween.Complete();
    _moveToPressedPosTween = engine::DOLocalMove(graphic, {0, 0, 0}, kGraphicTweenTime);
}

// ---- search ------------------------------------------------------------------------------------

void RemovePusMechanic::Tick() {
    if (!IsToolPicked() || !IsMechanicActive()) return;
    if (!isTargetFinded) RequestEffect(moveAudioClip);
    // The first match in list order wins when spots overlap, and references that have become null
    // are skipped.
    auto found = std::find_if(targets.begin(), targets.end(),
                              [this](const auto& spot) { return spot && TipOnSpot(spot->position()); });
    if (found == targets.end()) return;
    LockOnto(found->Get());
}

void RemovePusMechanic::LockOnto(engine::Transform* spot) {
    currentTarget = spot;
    StopEffect();
    PlayToolOperationClip();
    DisableMoving();
    if (graphicObject) graphicObject->transform()->SetPosition(spot->position());
    // Tick can call this again on later frames while the tool is still held over the spot. The
    // steps above then repeat and keep the graphic pinned, while those below run once per search.
    if (isTargetFinded) return;
    isTargetFinded = true;
    isAnimated = true;
    StopToolPulse();
    const engine::Vec3 s = graphicObject ? graphicObject->transform()->localScale() : engine::Vec3{1, 1, 1};
    const float k = scaleCoefficientAfterPressing;
    // For a graphic at scale 1 and a coefficient of 2, the target is 2.2 in x and y and 2 in z.
    // The callback holds a reference rather than a raw pointer, as the tool may be destroyed
    // during the tween.
    GrowGraphic({s.x * k * kFoundGrowth, s.y * k * kFoundGrowth, s.z * k}, [self = engine::Ref<RemovePusMechanic>(this)] {
        if (self) self->OnGrown();
    });
}

void RemovePusMechanic::OnGrown() {
    // Removal waits until the growth is over. Emptying the list here is also what lets Initialise
    // end the operation on a later activation.
    std::erase_if(targets, [this](const auto& spot) { return spot == currentTarget; });
    ChangeState(office::OperationStep::Stop);
    OnProgress(1);
    if (isMiniGameTool) SwitchToStage(kStageSwitchDelay, {antiseptic, syringeMiniGameView});
    else {
        // The view's parent is shown along with it, since a child stays invisible under an
        // inactive parent.
        engine::Ref<engine::GameObject> viewParent;
        if (removePusMiniGameView && removePusMiniGameView->transform()->parent())
            viewParent = removePusMiniGameView->transform()->parent()->gameObject();
        SwitchToStage(kStageSwitchDelay, {viewParent, removePusMiniGameView, removePusMiniGame});
    }
}

void RemovePusMechanic::LateTick() {
    // From lock-on the scale belongs to the growth tween.
    if (!isTargetFinded) UpdateScale();
}

std::vector<office::ToothOperation*> RemovePusMechanic::StageOperations() const {
    std::vector<office::ToothOperation*> stages;
    // The later stages are read from the mini-game's own fields, not from this instance's. Without
    // a mini-game the result is empty, and a stage whose object or component is absent is left
    // out, so callers must not rely on a fixed length.
    RemovePusMechanic* miniGame = removePusMiniGame ? removePusMiniGame->GetComponent<RemovePusMechanic>() : nullptr;
    if (!miniGame) return stages;
    stages.push_back(miniGame);
    if (miniGame->antiseptic)
        if (auto* stage = miniGame->antiseptic->GetComponent<RemoveBadSmellMechanic>()) stages.push_back(stage);
    if (miniGame->syringe)
        if (auto* stage = miniGame->syringe->GetComponent<SyringeMechanic>()) stages.push_back(stage);
    return stages;
}

std::vector<engine::Vec3> RemovePusMechanic::TargetPositions() const { return SpotsToFind(targets, isTargetFinded); }

}  // namespace operations
