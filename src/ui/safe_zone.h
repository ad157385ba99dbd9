#pragma once
// SafeZone: shrinks an interface panel (a rect transform stretched over the screen) to the
// screen's safe area by setting its anchors, once, when the panel is created. The safe area is the
// platform's (or the one given with --safe-area); in development builds `sim` picks a device's
// simulated area instead (its portrait or landscape rectangle, as fractions of the screen).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/services/screen.h"
#include "engine/ui/rect_transform.h"

namespace ui {

enum class SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };

class SafeZone : public engine::Behaviour {
    DENTIST_COMPONENT(SafeZone, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SafeZone>& t);

    // Portrait, then landscape.
    std::vector<engine::Rect> NSA_iPhoneX{engine::Rect{0, 0.04187192f, 1, 0.9039409f},
                                            engine::Rect{0.054187194f, 0.056f, 0.89162564f, 0.944f}};
    // Portrait, then landscape.
    std::vector<engine::Rect> NSA_iPhoneXsMax{engine::Rect{0, 0.03794643f, 1, 0.9129464f},
                                                engine::Rect{0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}};
    std::vector<engine::Rect> NSA_Pixel3XL_LSL{engine::Rect{0, 0, 1, 0.94222975f},
                                                 engine::Rect{0, 0, 0.94222975f, 1}};
    std::vector<engine::Rect> NSA_Pixel3XL_LSR{engine::Rect{0, 0, 1, 0.94222975f},
                                                 engine::Rect{0.05777027f, 0, 0.94222975f, 1}};
    engine::Ref<engine::RectTransform> panel;
    engine::Rect lastSafeArea{0, 0, 0, 0};
    int lastScreenWidth = 0, lastScreenHeight = 0;
    engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::Portrait;
    bool conformX = true;
    bool conformY = true;
    bool logging = false;
    SimDevice sim = SimDevice::None;

    void OnCreate() override;
    engine::Rect GetSafeArea() const;
    void ApplySafeArea(engine::Rect rect);
    void Refresh();
};

}  // namespace ui
