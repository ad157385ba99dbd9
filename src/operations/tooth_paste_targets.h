#pragma once
// ToothPasteTargets: a paste spot on a tooth. Once the tube has taken it, its blob of paste grows
// by itself (the fill routine) and it raises onToothFilled(1) when the blob is full. Hints and
// progress go to the tooth; it keeps the tooth's progress outline as it is.
#include "engine/core/event.h"
#include "operations/tooth_spot_target.h"

namespace operations {

class ToothPasteTargets : public ToothSpotTarget {
    DENTIST_COMPONENT(ToothPasteTargets, ToothSpotTarget)
public:
    static void Reflect(engine::TypeBuilder<ToothPasteTargets>& t);

    engine::Ref<engine::GameObject> toothPasteObject;
    engine::Event<float> onToothFilled;

    void SetToothProgressBarActive(bool) override {}

    // Grows the blob by the frame's share of the paste speed every step until the progress is 1.
    engine::Routine AutoFillRoutine();
};

}  // namespace operations
