#pragma once
// LeftHandPlace: a thing resting on the right of the office (the tool tray) that goes to the left
// with the left-hand option, so a left hand reaching for it does not cover the patient's mouth. It
// moves when it is first active, before anything records where it rests.
#include "engine/core/component.h"

namespace office {

class LeftHandPlace : public engine::Behaviour {
    DENTIST_COMPONENT(LeftHandPlace, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<LeftHandPlace>&) {}

    void OnCreate() override;
    // Moves a resting object's world position to its left-hand place (nothing without the option).
    static void MoveToRestingPlace(engine::Transform& transform);
};

}  // namespace office
