/*
 * Sets the red spot to the current patient's tooth, then tests the tool's tip against it each
 * frame until the first hit. That hit sets isTargetFinded, which silences the search sound, stops
 * the scaling in LateTick and empties TargetPositions. The growth started at the hit finishes the
 * operation from its callback.
 */
#include "operations/x_ray_mechanic.h"

#include "engine/core/transform.h"
#include "office/dentist_game_manager.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(XRayMechanic)

void XRayMechanic::Reflect(engine::TypeBuilder<XRayMechanic>& t) {
    t.Field("redPoint", &XRayMechanic::redPoint)
        .Field("moveAudioClip", &XRayMechanic::moveAudioClip)
        .Field("redPointPulsatingCount", &XRayMechanic::redPointPulsatingCount)
        .Field("redPointPulsatingScaleOffset", &XRayMechanic::redPointPulsatingScaleOffset);
}

// Without a patient the spot keeps the sprite, place and turn it has in the scene, but is still
// shown and used as the hint's aim.
void XRayMechanic::SetupTargets() {
    engine::SpriteRenderer* spot = redPoint.Get();
    if (!spot) return;
    office::DentistGameManager* office = office::DentistGameManager::Instance();
    if (office::DentistSkeletonCharacter* patient = office ? office->currentCharacter.Get() : nullptr) {
        spot->transform()->SetLocalPosition({patient->xrayToothPos.x, patient->xrayToothPos.y, 0});
        // The rotation's x is the tooth's turn in the mouth.
        spot->transform()->SetLocalEulerAngles({0, 0, patient->xrayToothRotation.x});
        if (patient->xrayToothSprite) spot->sprite = patient->xrayToothSprite;
    }
    spot->gameObject()->SetActive(true);
    AimHintAt(spot->transform());
}

void XRayMechanic::Tick() {
    if (!IsToolPicked() || !IsMechanicActive() || !redPoint) return;
    const engine::Vec3 spot = redPoint->transform()->position();
    if (!TipOnSpot(spot)) {
        if (!isTargetFinded) RequestEffect(moveAudioClip);
        return;
    }
    DisableMoving();
    if (graphicObject) graphicObject->transform()->SetPosition(spot);
    // The steps above repeat on later frames with the tip on the spot, holding the graphic there.
    // What follows must run once, or the pulse and the growth would be started again each frame.
    if (isTargetFinded) return;
    PlayToolOperationClip();
    isTargetFinded = true;
    isAnimated = true;
    StopToolPulse();
    StartRoutine(RedPulse(redPoint, redPointPulsatingCount, redPointPulsatingScaleOffset));
    const engine::Vec3 s = graphicObject ? graphicObject->transform()->localScale() : engine::Vec3{1, 1, 1};
    // Progress goes to 1 in a single step when the growth is over. The callback holds a Ref
    // because the component may be gone by then.
    GrowGraphic(FoundToolScale(s, scaleCoefficientAfterPressing), [self = engine::Ref<XRayMechanic>(this)] {
        if (!self) return;
        self->ChangeState(office::OperationStep::Stop);
        self->OnProgress(1);
        self->EndMechanic(0);
    });
}

void XRayMechanic::LateTick() {
    if (!isTargetFinded) UpdateScale();
}

std::vector<engine::Vec3> XRayMechanic::TargetPositions() const {
    if (!redPoint || isTargetFinded) return {};
    return {redPoint->transform()->position()};
}

}  // namespace operations
