#pragma once
// ShowelMechanic: filling holes with cement. The shovel must first be dipped into the cement
// container that slides into view; then its tip is held over each hole until the hole is full.
// One load lasts 0.6 s of work and the shovel must be dipped again. A hole touched with an empty
// shovel plays the empty-shovel hint once per emptiness: the shovel pulses, the failure haptic
// plays, the container wiggles and a hint travels from the shovel to the container.
#include "engine/tween/tween_handle.h"
#include "operations/spots_operation.h"

namespace operations {

class ShowelMechanic : public SpotsOperation {
    DENTIST_COMPONENT(ShowelMechanic, SpotsOperation)
public:
    static void Reflect(engine::TypeBuilder<ShowelMechanic>& t);

    engine::Ref<engine::SpriteRenderer> pasteObject;  // the load; its alpha is what is left
    engine::Ref<engine::GameObject> cementObj;
    engine::Ref<engine::GameObject> cementObjHint;
    engine::Ref<engine::GameObject> fillShovelHint;
    engine::Ref<engine::Transform> fillShovelHintTarget;
    engine::Ref<engine::GameObject> toolEffect;
    float cementObjHintSpeed = 0.2f;
    engine::Vec2 cementDeviation;
    float shovelHintScaleOffset = 0;
    engine::Color green{0, 1, 0, 0.5f};
    engine::Color transparent{0, 1, 0, 0};
    float fillShovelHintSpeed = 1;

    office::EToothOperation OperationType() const override { return office::EToothOperation::ShowelMechanic; }
    void OnCreate() override;
    void OnPress(const engine::PointerEvent& event) override;
    void OnRelease(const engine::PointerEvent& event) override;
    void SetupTargets() override {}
    void Tick() override;

    // Where the built-in player goes next: the container while the shovel is empty, else the holes.
    std::vector<engine::Vec3> TargetPositions() const override;
    bool IsShowelFilled() const { return isShowelFilled; }
    // The container's local x where it is shown.
    float ContainerShownX() const { return startHintPos; }

protected:
    // The holes' hints while the shovel carries cement; the container's pulse while it is empty.
    void TargetHint() override;

private:
    void CallContainer();
    void SlideContainerAway(float seconds);
    engine::Routine GlowRoutine();
    bool WorkCheck();
    void WorkOnHole(int index);
    void FillCheck();
    void RunFillHint();
    engine::Routine EmptyShovelHint(float targetScale);
    void StopTest();
    engine::Routine ScaleReturn();
    engine::Transform* ShovelTransform() const;

    bool isShowelFilled = false;
    bool isEmptyShovelHintPlaying = false;
    engine::TweenHandle cementObjTweener;
    engine::TweenHandle fillshovelHintTweener;
    // The container's local x where it is shown (not the base's hint position).
    float startHintPos = 0;
    engine::Vec3 startFillShovelHintPos;
    engine::RoutineHandle glowRoutine_;
};

}  // namespace operations
