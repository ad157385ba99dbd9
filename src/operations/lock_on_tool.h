#pragma once
// LockOnTool: a tool that searches the mouth for a spot and locks onto it. Once locked on, the
// player's releases, the return to the tray and the graphic's way back are ignored, so the tool
// stays where it found its spot until its own animation is over. It also holds the pieces the
// searching tools share: the spot test, the search sound, the growth of the found tool over the
// X-ray scale time, and the switch from one stage of a treatment to the next.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/transform.h"
#include "office/tooth_operation.h"
#include "operations/within_deviations.h"

namespace operations {

// The found tool's growth: (s.x k + 0.5, s.y k + 0.5, s.z k) for a graphic of scale s.
engine::Vec3 FoundToolScale(engine::Vec3 s, float k);

// The found spot blinks red and pulses `count` times (at least 1) over twice XRAY_SCALE_TIME:
// each pulse turns it red and back and swells it by `scaleOffset` and shrinks it as much under
// its resting size, in XRAY_SCALE_TIME / count per half.
engine::Routine RedPulse(engine::Ref<engine::SpriteRenderer> spot, int count, float scaleOffset);

class LockOnTool : public office::ToothOperation {
    DENTIST_COMPONENT(LockOnTool, office::ToothOperation)
public:
    static void Reflect(engine::TypeBuilder<LockOnTool>&) {}

    // While true, releases and the return are ignored.
    virtual bool IsLockedOn() const = 0;

    void OnClick(const engine::PointerEvent& event) override;
    void OnRelease(const engine::PointerEvent& event) override;
    void OnMouseUpAction() override;
    void ReturnToStartPoint() override;

protected:
    // The tip (for a search tool its lens, which the finger holds) is on the spot.
    bool TipOnSpot(engine::Vec3 spot) const { return WithinDeviations(WorkingPoint(), spot, Tolerance()); }
    // Points the hand hint at the spot (nothing without one).
    void AimHintAt(const engine::Transform* spot);
    // Where the spots are while the search runs; none once one is found or while inactive.
    std::vector<engine::Vec3> SpotsToFind(const std::vector<engine::Ref<engine::Transform>>& spots, bool found) const;
    // Asks the sound service for a clip; one that is already playing goes on without a restart.
    static void RequestEffect(const std::shared_ptr<engine::AudioClip>& clip);
    static void StopEffect();
    // Stops the tool's idle pulse and switches its pulse component off.
    void StopToolPulse();
    // Switches the pulse component back on (a stage that becomes active again).
    void SwitchToolPulseOn();
    // Grows the graphic to `scale` over XRAY_SCALE_TIME; `done` runs when it gets there.
    void GrowGraphic(engine::Vec3 scale, std::function<void()> done);
    // After `delay` seconds of real time, while the game still runs: shows the next stage's
    // objects, then hides this tool and its graphic.
    void SwitchToStage(float delay, std::vector<engine::Ref<engine::GameObject>> show);

private:
    engine::TweenHandle growTween_;
};

}  // namespace operations
