#pragma once
// PusTarget: makes a pus spot pulse. From its activation the spot swells by targetScaleOffset
// towards targetPusColor and shrinks back, each half in pulsatingSpeed seconds with the clip at
// every turn, until isTargetActive is cleared (the antiseptic does that). What pulses is the
// spot's sprite, so that the spot itself can still be shrunk as a whole.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

namespace operations {

class PusTarget : public engine::Behaviour {
    DENTIST_COMPONENT(PusTarget, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<PusTarget>& t);

    float targetScaleOffset = 0.1f;
    engine::Color targetPusColor = engine::Color::White();
    std::shared_ptr<engine::AudioClip> audioClip;
    engine::Ref<engine::SpriteRenderer> pusSprite;
    float pulsatingSpeed = 0.5f;
    bool isTargetActive = true;

    void OnActivate() override;

private:
    engine::Transform* Pulsing() const;
    engine::Routine Pulse(float scale, engine::Color color);
};

}  // namespace operations
