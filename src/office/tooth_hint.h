#pragma once
// ToothHint: on a tooth's hint overlay; names the fang hint used instead of the overlay when the
// patient has fangs.
#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

namespace office {

class ToothHint : public engine::Component {
    DENTIST_COMPONENT(ToothHint, engine::Component)
public:
    static void Reflect(engine::TypeBuilder<ToothHint>& t) { t.Field("fangHint", &ToothHint::fangHint); }

    engine::Ref<engine::SpriteRenderer> fangHint;
};

}  // namespace office
