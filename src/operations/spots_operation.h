#pragma once
// SpotsOperation: the part shared by the operations whose tool's working point is moved over
// spots on the teeth (tartar, caries, brushing, paste, UV lamps, shovel). It keeps the spots still
// to do in the order the work step walks them and the number it began with, aims the tool hint at
// the first spot still to do, hints the spots (their teeth blink) at creation and at every press,
// tests whether the working point is inside a spot's box (strict, both axes), walks the spots as a
// tool that locks onto one, and retires a finished spot.
#include <functional>
#include <vector>

#include "engine/render/particle_system.h"
#include "office/tooth_operation.h"

namespace operations {

class SpotsOperation : public office::ToothOperation {
    DENTIST_COMPONENT(SpotsOperation, office::ToothOperation)
public:
    static void Reflect(engine::TypeBuilder<SpotsOperation>& t);

    // The spots still to do, in the order the work step walks them; a finished spot is removed.
    std::vector<engine::Ref<office::ToolTarget>> targets;

    // The base creation, then the target hint.
    void OnCreate() override;
    // endPos at the first spot, the number of spots, the touch components.
    void OnStart() override;
    // The base press, the target hint, the icon hidden.
    void OnPress(const engine::PointerEvent& event) override;

    void HintTargets();
    void StopHintTarget(office::ToolTarget* target);
    void StopHintTargets();

    // The spots still to do, the next first.
    std::vector<engine::Vec3> TargetPositions() const override;
    bool WorkingPointOnTarget() const override { return FirstSpotUnderWorkingPoint() >= 0; }
    int StartTargetsCount() const { return _startTargetsCount; }

protected:
    // A spot whose progress passes this is done.
    static constexpr float kSpotDone = 0.9f;

    // What creation and every press show: the spots' hints.
    virtual void TargetHint() { HintTargets(); }
    // The group of the spots and every spot shown, their teeth's progress outlines off.
    void ShowSpotsWithoutToothOutlines();
    void ResetSpotsProgress();
    // |w - c| < deviations on both axes, w the working point, c the spot's position.
    bool IsOnSpot(const office::ToolTarget& spot) const;
    // The index of the first spot in list order under the working point, or -1.
    int FirstSpotUnderWorkingPoint() const;
    // The spot at `index` is done: progress 1, hint off, removed from the list, the tool hint
    // aimed at the next one. True when it was the last.
    bool CompleteSpot(int index);
    // The work step of a tool that locks onto the first spot its working point enters. Walks the
    // spots by index; `work(index, spot)` runs on the locked spot while the point is in its box and
    // answers whether it finished (and removed) the spot, which frees the lock and examines the spot
    // that moved into its index in the same frame. A locked spot the point is not on goes to
    // `left`, and the lock is freed once the point is more than `releaseBoxes` boxes away on either
    // axis (spots in one row of teeth differ in x only: the tool moved along the row must get free).
    void WalkWithLock(engine::Ref<office::ToolTarget>& lock, float releaseBoxes,
                      const std::function<bool(int, office::ToolTarget&)>& work, const std::function<void()>& left = {});
    // The spots still to do with the locked one first.
    std::vector<engine::Vec3> TargetPositionsLockedFirst(const office::ToolTarget* lock) const;
    // The spot's progress after a frame of work at `speed` a second.
    static float ProgressAfterFrame(const office::ToolTarget& spot, float speed);
    void AimHintAtFirstTarget();
    void ReportProgress() { UpdateTotalProgressWithTargets(targets, _startTargetsCount); }
    // The working sound with the effects lowered to `factor` of the player's volume first (every
    // frame of work; the sound service decides whether a repeated request is heard).
    void PlayToolClipAtEffectVolume(float factor);
    // Shows and plays, or stops (and hides when asked), a particle effect.
    static void RunParticle(engine::ParticleSystem* particle, bool run, bool hideWhenStopped);
    // The reward effect at the patient's mouth (the level driver's mouth interior).
    void ShowRewardEffectAtMouth();

    int _startTargetsCount = 0;
};

}  // namespace operations
