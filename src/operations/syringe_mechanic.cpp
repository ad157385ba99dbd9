/*
 * Plays the injection as a chain in which each step starts the next. Tick searches for a spot
 * under the needle's tip, LockOnto fixes and tilts the syringe, the finished tilt calls Inject,
 * and the finished fade of the spot ends the stage. isTargetFinded stops the search and, together
 * with isAnimated, makes IsLockedOn true, which shuts out drags and releases. The starting poses
 * recorded in OnCreate are what OnActivate and OnDeactivate restore.
 */
#include "operations/syringe_mechanic.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/tween/tweening.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(SyringeMechanic)

namespace {
constexpr engine::Vec2 kLockedPlace{0.2f, 4};
constexpr engine::Vec3 kTilt{0, 0, -35};
constexpr float kTiltSeconds = 0.25f;
constexpr float kPlungerDrop = 0.15f;
constexpr float kPlungerSeconds = 1;
constexpr float kSpotFadeSeconds = 2;
constexpr float kSinkDistance = 10;
constexpr float kSinkSeconds = 1;
constexpr float kHiddenAfterSinkSeconds = 2;

// Passes null through, since the spot's reference may have expired while the syringe was tilting.
engine::SpriteRenderer* SpotSprite(engine::Transform* spot) {
    return spot ? spot->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

void SyringeMechanic::Reflect(engine::TypeBuilder<SyringeMechanic>& t) {
    t.Field("targets", &SyringeMechanic::targets)
        .Field("secondaryGraphicObject", &SyringeMechanic::secondaryGraphicObject)
        .Method("DisappearAnimation", &SyringeMechanic::DisappearAnimation);
}

// The poses have to be recorded before Initialise runs, because it writes startSecondaryObjectPos
// back to the plunger; an unrecorded value would move the plunger away from its place in the
// scene.
void SyringeMechanic::OnCreate() {
    if (hintObject) startHintPos = hintObject->transform()->localPosition();
    if (graphicObject) {
        startScale = graphicObject->transform()->localScale();
        graphicRoot = graphicObject->transform()->parent();
    }
    if (secondaryGraphicObject) startSecondaryObjectPos = secondaryGraphicObject->localPosition();
    if (!targets.empty()) AimHintAt(targets.front().Get());
    startToolPosition = transform()->position();
    if (graphicObject) {
        startGraphicsLocalPosition = graphicObject->transform()->localPosition();
        startGraphicsRotation = graphicObject->transform()->localEulerAngles();
    }
    Initialise();
}

void SyringeMechanic::Initialise() {
    SetupTouchComponents();
    SubscribeToInputEvents();
    SetupTargets();
    ShowToolHint();
    startLocalPos = transform()->localPosition();
    if (secondaryGraphicObject) secondaryGraphicObject->SetLocalPosition(startSecondaryObjectPos);
    EnableMoving();
}

void SyringeMechanic::OnActivate() {
    // The tool goes back to its start before Initialise, which stores the current local position
    // as startLocalPos. In the other order, the place where the tool was last left would become
    // its new start.
    transform()->SetPosition(startToolPosition);
    if (graphicObject) graphicObject->transform()->SetLocalScale(startScale);
    isPressed = false;
    isHintEnabled = true;
    Initialise();
    // A hidden graphic marks a fresh start, either the first activation or one after SinkAway. The
    // lock-on flag is cleared only in this branch, so activating with the graphic already showing
    // keeps an earlier lock-on.
    if (graphicObject && !graphicObject->activeSelf()) {
        graphicObject->transform()->SetLocalPosition({0, 0, 0});
        graphicObject->SetActive(true);
        SwitchToolPulseOn();
        ChangeState(office::OperationStep::Activate);
        isTargetFinded = false;
    }
    OnProgress(0);
    HintTool();
}

void SyringeMechanic::OnRelease(const engine::PointerEvent&) { ReturnUnlessLocked(); }

void SyringeMechanic::OnMouseUpAction() { ReturnUnlessLocked(); }

void SyringeMechanic::ReturnUnlessLocked() {
    // The picked state stays set: the syringe keeps working while it glides back.
    if (IsLockedOn()) return;
    isPressed = isDragged = false;
    if (gameObject()->activeInHierarchy()) {
        ToothOperation::ReturnToStartPoint();
        ReturnToStartPos();
    }
}

void SyringeMechanic::OnDrag(const engine::PointerEvent& event) {
    if (!IsLockedOn()) LockOnTool::OnDrag(event);
}

void SyringeMechanic::OnDeactivate() {
    // Undoes the plunger's drop, so the next injection lowers it from the full height again.
    if (secondaryGraphicObject) secondaryGraphicObject->SetLocalPosition(startSecondaryObjectPos);
    OnProgress(0);
}

void SyringeMechanic::Tick() {
    if (!IsMechanicActive() || !IsToolPicked() || isTargetFinded) return;
    // The first spot in list order wins. Expired references are skipped, so the spot handed to
    // LockOnto is not null.
    auto found = std::find_if(targets.begin(), targets.end(),
                              [this](const auto& spot) { return spot && TipOnSpot(spot->position()); });
    if (found == targets.end()) {
        if (graphicRoot) graphicRoot->SetPosition(transform()->position());
        return;
    }
    LockOnto(found->Get());
}

void SyringeMechanic::LockOnto(engine::Transform* spot) {
    currentTarget = spot;
    DisableMoving();
    isTargetFinded = true;
    const engine::Vec3 local = transform()->localPosition();
    // The place is the same whichever spot was hit; only the depth is kept. The root then copies
    // this local position, which matches because root and tool sit side by side, and the graphic
    // is zeroed so that no drag offset remains under the root.
    transform()->SetLocalPosition({kLockedPlace.x, kLockedPlace.y, local.z});
    if (graphicRoot) graphicRoot->SetLocalPosition(transform()->localPosition());
    if (graphicObject) graphicObject->transform()->SetLocalPosition({0, 0, 0});
    isAnimated = true;
    if (!graphicObject) return;
    // The callback holds references instead of raw pointers, so if the syringe is gone before the
    // quarter second of tilting is over, nothing is called.
    engine::DOLocalRotate(graphicObject->transform(), kTilt, kTiltSeconds)
        .OnComplete([self = engine::Ref<SyringeMechanic>(this), spotRef = engine::Ref<engine::Transform>(spot)] {
            if (self) self->Inject(spotRef);
        });
}

void SyringeMechanic::Inject(engine::Ref<engine::Transform> spot) {
    if (engine::Transform* plunger = secondaryGraphicObject.Get()) {
        if (plunger->childCount() > 0) plunger->GetChild(0)->gameObject()->SetActive(true);
        // The drop is relative to where the plunger is now: from a local y of 1 it ends at 0.85.
        engine::DOLocalMoveY(plunger, plunger->localPosition().y - kPlungerDrop, kPlungerSeconds);
    }
    engine::SpriteRenderer* sprite = SpotSprite(spot.Get());
    if (!sprite) return;
    engine::Ref<SyringeMechanic> self(this);
    engine::Ref<engine::SpriteRenderer> spriteRef(sprite);
    // Completion clears isAnimated but leaves isTargetFinded set, so IsLockedOn stays true and
    // Tick doesn't start a second injection while the stage waits out its last second.
    engine::DOColor(sprite, {1, 1, 1, 0}, kSpotFadeSeconds)
        .OnStart([self, spriteRef] {
            if (self && spriteRef) self->OnProgress(1 - spriteRef->color.a);
        })
        .OnComplete([self] {
            if (!self) return;
            self->isAnimated = false;
            self->ChangeState(office::OperationStep::Stop);
            self->EndMechanic(1);
        });
    // Uses the fade's duration, so the spot reaches zero size as it becomes fully transparent.
    engine::DOScale(spot.Get(), engine::Vec3{0, 0, 0}, kSpotFadeSeconds);
}

void SyringeMechanic::DisappearAnimation() {
    ShowRewardEffect({endPos.x, endPos.y, 0});
    StartRoutine(SinkAway());
}

engine::Routine SyringeMechanic::SinkAway() {
    // Moving the shared parent takes the tool and the graphic's root down together: from a y of 3
    // they sink to -7. The move lasts one second and the hiding waits two, so the syringe has
    // stopped before it vanishes.
    if (engine::Transform* parent = transform()->parent())
        engine::DOMoveY(parent, parent->position().y - kSinkDistance, kSinkSeconds);
    co_await engine::WaitSeconds(kHiddenAfterSinkSeconds);
    gameObject()->SetActive(false);
    // The graphic isn't a child of the tool object, so it has to be hidden separately. Its
    // inactive state is also what OnActivate tests for a fresh start.
    if (graphicObject) graphicObject->SetActive(false);
}

std::vector<engine::Vec3> SyringeMechanic::TargetPositions() const { return SpotsToFind(targets, isTargetFinded); }

}  // namespace operations
