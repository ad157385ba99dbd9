#pragma once
// RemoveMicrobesTarget: a microbe of the deep-mouth view. It wanders along its path (each microbe
// at its own pace, drawn from the game's random source), shines while hinted, and is tapped away:
// a press raises OnTargetClick; Deactivate plays the burst and removes it.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/render/material.h"
#include "engine/tween/tween_animation.h"
#include "office/tool_target.h"

namespace operations {

class RemoveMicrobesTarget : public office::ToolTarget {
    DENTIST_COMPONENT(RemoveMicrobesTarget, office::ToolTarget)
public:
    static void Reflect(engine::TypeBuilder<RemoveMicrobesTarget>& t);

    static constexpr const char* OutlineWidthParameterName = "_OutlineWidth";

    engine::Event<RemoveMicrobesTarget*> OnTargetClick;
    engine::Material outlineMaterial{"Sprites/Outline"};
    engine::Ref<engine::GameObject> firework;
    std::shared_ptr<engine::AudioClip> microbeClip;
    std::shared_ptr<engine::AudioClip> removeMicrobeClip;
    engine::Color startOutlineColor = engine::Color::White();
    engine::Color endOutlineColor = engine::Color::White();
    engine::Ref<engine::TweenAnimation> microbePath;
    float outlineWidth = 2.51f;
    // The path takes its scene duration times a factor drawn from 1 ± this.
    float wanderPaceSpread = 0.2f;

    void OnCreate() override;
    void OnStart() override;
    void OnPress(const engine::PointerEvent& event) override;

    // Runs the removal: a squeeze, a pop and the burst; then the microbe is destroyed.
    void Deactivate();

    void Hint() override;
    void DisableHint() override {}
    void SetProgress(float) override {}

private:
    engine::RoutineHandle shine_;
};

}  // namespace operations
