#pragma once
// CharacterMouth: the office's mouth interior, attached to each patient's mouth bone and dressed
// with the patient's pictures. Holds the teeth by index.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "office/tooth.h"

namespace office {

class CharacterMouth : public engine::Behaviour {
    DENTIST_COMPONENT(CharacterMouth, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<CharacterMouth>& t);
    CharacterMouth() { tooth.reserve(12); }

    engine::Ref<engine::SpriteRenderer> mouthBackgroundView;
    engine::Ref<engine::SpriteRenderer> xRayViewBackground;
    engine::Ref<engine::SpriteRenderer> leftDownFang;
    engine::Ref<engine::SpriteRenderer> rightDownFang;
    engine::Ref<engine::SpriteRenderer> leftUpFang;
    engine::Ref<engine::SpriteRenderer> rightUpFang;
    engine::Ref<engine::Transform> tongue;
    std::vector<engine::Ref<Tooth>> tooth;

    void SetUpFangs();
    // The tooth at that index, or null (with an error line) outside the list.
    Tooth* GetToothByIndex(int index) const;
};

}  // namespace office
