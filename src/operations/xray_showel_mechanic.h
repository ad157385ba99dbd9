#pragma once
// XrayShowelMechanic: filling a tooth channel in the X-ray view. While the shovel's tip is on the
// channel's target area the channel fills upwards (XRAY_SHOWEL_MECHANIC_DURATION per full channel,
// done at 0.9, progress kept between contacts); while the held tip is elsewhere the channel
// blinks. The unfilled part of the channel blinks on a press and with the idle hint, unless the
// channel itself is blinking. When the channel is full the tool goes away, the reward plays and
// the operation ends a second later.
//
// Scene wiring: the operation's start shows the mouth's X-ray view and slides the shovel in
// (PlayAppearAnimation); its end hides the X-ray view before the level driver moves on.
#include "operations/x_ray_showel_target.h"
#include "office/tooth_operation.h"

namespace operations {

class XrayShowelMechanic : public office::ToothOperation {
    DENTIST_COMPONENT(XrayShowelMechanic, office::ToothOperation)
public:
    static void Reflect(engine::TypeBuilder<XrayShowelMechanic>& t);

    engine::Ref<XRayShowelTarget> target;
    engine::Ref<engine::SpriteRenderer> notFilledChannel;
    engine::Color hintNotFilledChannelColor = engine::Color::White();
    engine::Vec3 startShowelPos{0, -10, 0};

    office::EToothOperation OperationType() const override { return office::EToothOperation::XrayShowelMechanic; }
    void ShowToolHint() override;
    void OnPress(const engine::PointerEvent& event) override;
    void SetupTargets() override {}
    void OnStart() override;
    void Tick() override;

    // Slides the graphic in from startShowelPos to its resting place in 1 s.
    void PlayAppearAnimation();

    std::vector<engine::Vec3> TargetPositions() const override;
    bool WorkingPointOnTarget() const override;

private:
    void AimAtTargetArea();
    // The unfilled part blinks to hintNotFilledChannelColor and back, unless the channel blinks.
    void BlinkNotFilledChannel();

    engine::Vec3 targetShowelPos;  // the graphic's resting place
};

}  // namespace operations
