#pragma once
// TwezzerForSpites: pulling spikes out of the mouth. The spike group is made under the mouth at
// set-up. While the tweezers are held a tray slides in; the tip grips the first spike (in list
// order) it comes near, and a gripped spike let go over the tray is laid on the next free slot.
// Each drop is one step of progress; the last one ends the operation.
#include <memory>
#include <vector>

#include "engine/core/resources.h"
#include "office/tooth_operation.h"
#include "operations/tray.h"
#include "operations/twezzer_target.h"

namespace operations {

class TwezzerForSpites : public office::ToothOperation {
    DENTIST_COMPONENT(TwezzerForSpites, office::ToothOperation)
public:
    static void Reflect(engine::TypeBuilder<TwezzerForSpites>& t);

    std::shared_ptr<engine::Template> targetsTemplate;
    // Spikes not yet on the tray (gripped ones included), in hierarchy order.
    std::vector<engine::Ref<TwezzerTarget>> targets;
    engine::Ref<engine::Transform> completeMovementObjectTransform;
    engine::Ref<Tray> tray;
    engine::Ref<ui::MigateAnimation> trayMigateAnimation;
    std::shared_ptr<engine::Sprite> openView;
    std::shared_ptr<engine::Sprite> closedView;
    engine::Ref<engine::SpriteRenderer> twezzerView;
    engine::Vec3 withTrashPos;
    engine::Vec2 deviationsTray;
    float rewardDelay = 2;
    engine::Vec3 startPosition;
    int trashLayer = 3;
    bool isRewardAvaliable = true;
    int _startTargetsCount = 0;

    office::EToothOperation OperationType() const override { return office::EToothOperation::TwezzerForSpites; }
    void OnCreate() override;
    void SubscribeToInputEvents() override;
    void ShowToolHint() override;
    void OnPress(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnClick(const engine::PointerEvent& event) override;
    void OnRelease(const engine::PointerEvent& event) override;
    void OnMouseUpAction() override;
    void ReturnToStartPos() override;
    void SetupTargets() override;
    void SetActiveView() override;
    void ReturnToStartPoint() override;
    void EndMechanic(float delayBeforeEndMechanic) override;
    void Tick() override;

    void ShowTray();
    void HideTray();
    // The spike the tip holds last (the next to drop), or null.
    TwezzerTarget* HeldSpike() const;

    // Spikes still in the mouth, in the order the tip would grip them.
    std::vector<engine::Vec3> TargetPositions() const override;
    // Where a held spike is let go: the centre of the drop zone.
    engine::Vec3 DropPoint() const;

private:
    void OnIdle();
    void OnIdleEnd();
    void ShineAll();
    void GripCheck();
    // True when a spike was dropped.
    bool DropCheck();
    void Grip(TwezzerTarget& spike);
    void Drop(TwezzerTarget& spike);
    void MoveTray(float localX);
    void ShowView(const std::shared_ptr<engine::Sprite>& view);
    engine::Routine RewardTimer();

    engine::Connection idle_, idleEnd_;  // the input controller's idle events
};

}  // namespace operations
