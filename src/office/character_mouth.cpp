/*
 * Exposes the mouth's parts to scene data, shows the fangs and looks up teeth by list position.
 * The office calls SetUpFangs while attaching the mouth, and only for a patient whose isUseFang is
 * set.
 */
#include "office/character_mouth.h"

#include "engine/core/log.h"

namespace office {

void CharacterMouth::Reflect(engine::TypeBuilder<CharacterMouth>& t) {
    using C = CharacterMouth;
    t.Field("mouthBackgroundView", &C::mouthBackgroundView)
        .Field("xRayViewBackground", &C::xRayViewBackground)
        .Field("leftDownFang", &C::leftDownFang)
        .Field("rightDownFang", &C::rightDownFang)
        .Field("leftUpFang", &C::leftUpFang)
        .Field("rightUpFang", &C::rightUpFang)
        .Field("tongue", &C::tongue)
        .Field("tooth", &C::tooth)
        .Method("SetUpFangs", &C::SetUpFangs);
}

void CharacterMouth::SetUpFangs() {
    // An unassigned fang is skipped, so a mouth may have fewer than four.
    for (const auto& fang : {leftDownFang, rightDownFang, leftUpFang, rightUpFang})
        if (fang) fang->gameObject()->SetActive(true);
}

Tooth* CharacterMouth::GetToothByIndex(int index) const {
    // With 12 teeth the valid indexes are 0 to 11.
    if (index < 0 || index >= static_cast<int>(tooth.size())) {
        engine::Log::Error("CharacterMouth: no tooth {} (the mouth has {})", index, tooth.size());
        return nullptr;
    }
    return tooth[index].Get();
}

DENTIST_REGISTER_COMPONENT(CharacterMouth)

}  // namespace office
