/*
 * Spreads paste by handing each touched spot over to its own fill routine. SetupTargets gives the
 * paste spots their blobs; then, while the tube is held, Tick takes at most one spot a frame and
 * removes it from targets. The list therefore holds only untouched spots, and once it is empty the
 * end waits for the filled event of the spot taken last.
 */
#include "operations/tooth_paste_mechanic.h"

#include "engine/core/transform.h"
#include "operations/tooth_paste_targets.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(ToothPasteMechanic)

void ToothPasteMechanic::Reflect(engine::TypeBuilder<ToothPasteMechanic>& t) {
    t.Field("pasteTemplate", &ToothPasteMechanic::pasteTemplate)
        .Field("pasteParticleSystem", &ToothPasteMechanic::pasteParticleSystem);
}

void ToothPasteMechanic::OnPress(const engine::PointerEvent& event) {
    EnableMoving();
    SpotsOperation::OnPress(event);
}

void ToothPasteMechanic::OnDrag(const engine::PointerEvent& event) {
    if (IsToolPicked()) SpotsOperation::OnDrag(event);
}

void ToothPasteMechanic::OnClick(const engine::PointerEvent&) { OnMouseUpAction(); }

void ToothPasteMechanic::OnRelease(const engine::PointerEvent& event) {
    SpotsOperation::OnRelease(event);
    if (pasteParticleSystem) pasteParticleSystem->SetActive(false);
}

void ToothPasteMechanic::SetupTargets() {
    for (auto& target : targets) {
        auto* spot = dynamic_cast<ToothPasteTargets*>(target.Get());
        if (!spot) continue;
        // The blob hangs under the spot's chosen transform if one is set, otherwise under the spot
        // itself.
        engine::Transform* place = spot->currentObjectTransform ? spot->currentObjectTransform.Get() : spot->transform();
        engine::GameObject* blob = pasteTemplate ? engine::Instantiate(*pasteTemplate, place) : nullptr;
        if (blob) {
            _toothPasteObjects.push_back(blob->GetComponent<engine::SpriteRenderer>());
            spot->toothPasteObject = blob;
        }
        spot->SetToothProgressBarActive(false);
    }
}

void ToothPasteMechanic::Tick() {
    if (!IsToolPicked()) return;
    CheckCurrentPositionAndSetProgress();
    ReportProgress();
}

void ToothPasteMechanic::CheckCurrentPositionAndSetProgress() {
    const int index = FirstSpotUnderWorkingPoint();
    if (index < 0) return;
    auto* spot = dynamic_cast<ToothPasteTargets*>(targets[index].Get());
    PlayToolOperationClip();
    if (pasteParticleSystem) pasteParticleSystem->SetActive(true);
    if (spot && spot->toothPasteObject) {
        // The scale is zeroed before the blob is switched on, so it can't show at full size before
        // the routine starts growing it.
        spot->toothPasteObject->transform()->SetLocalScale({0, 0, 0});
        spot->toothPasteObject->SetActive(true);
    }
    // The routine runs on the spot, not on this operation, so several blobs can fill at once while
    // the tube moves on.
    if (spot) spot->StartRoutine(spot->AutoFillRoutine());
    targets[index]->DisableHint();
    // Erasing comes after DisableHint, because from here on the same index means the next spot or
    // lies past the end.
    targets.erase(targets.begin() + index);
    if (!targets.empty()) {
        AimHintAtFirstTarget();
    } else if (spot) {
        // Only the spot taken last is listened to; the value its event carries becomes the delay,
        // so a 1 ends the operation one second after that blob is full.
        spotFilled_ = spot->onToothFilled.Connect([this](float delay) { EndMechanic(delay); });
    }
}

}  // namespace operations
