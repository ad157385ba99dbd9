/*
 * Fits a panel to the usable part of the screen by turning a pixel rectangle into anchor
 * fractions. GetSafeArea picks the rectangle, from the platform or a simulated device, and
 * ApplySafeArea records it and writes the anchors. Creation does this once; Refresh does it again
 * only when the area, the screen size or the orientation differs from the values stored last.
 */
#include "ui/safe_zone.h"

#include "engine/core/log.h"

namespace ui {

DENTIST_REGISTER_COMPONENT(SafeZone)

void SafeZone::Reflect(engine::TypeBuilder<SafeZone>& t) {
    using C = SafeZone;
    t.Field("NSA_iPhoneX", &C::NSA_iPhoneX)
        .Field("NSA_iPhoneXsMax", &C::NSA_iPhoneXsMax)
        .Field("NSA_Pixel3XL_LSL", &C::NSA_Pixel3XL_LSL)
        .Field("NSA_Pixel3XL_LSR", &C::NSA_Pixel3XL_LSR)
        .Field("conformX", &C::conformX)
        .Field("conformY", &C::conformY)
        .Field("logging", &C::logging)
        .Field("sim", &C::sim)
        .Method("Refresh", &C::Refresh);
}

void SafeZone::OnCreate() {
    panel = GetComponent<engine::RectTransform>();
    if (!panel) {
        engine::Log::Error("Cannot apply safe area - no RectTransform found on {}", name());
        // With no rect transform there are no anchors to set, so the component removes itself and
        // returns before applying anything.
        engine::Destroy(this);
        return;
    }
    ApplySafeArea(GetSafeArea());
}

engine::Rect SafeZone::GetSafeArea() const {
    const engine::Screen& screen = engine::Screen::Get();
    const std::vector<engine::Rect>* device = nullptr;
    switch (sim) {
        case SimDevice::None: break;
        case SimDevice::iPhoneX: device = &NSA_iPhoneX; break;
        case SimDevice::iPhoneXsMax: device = &NSA_iPhoneXsMax; break;
        case SimDevice::Pixel3XL_LSL: device = &NSA_Pixel3XL_LSL; break;
        case SimDevice::Pixel3XL_LSR: device = &NSA_Pixel3XL_LSR; break;
    }
    // The platform's area is the fallback when no device is chosen, when its list lacks one of the
    // two rectangles, or outside development builds.
    if (!device || device->size() < 2 || !engine::Log::IsDevelopmentBuild()) return screen.safeArea();
    // Entry 0 is portrait and 1 landscape; a square screen counts as landscape.
    const engine::Rect n = (*device)[screen.width() < screen.height() ? 0 : 1];
    const float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
    // Fractions become pixels here: on a 1000 by 2000 screen the iPhoneX portrait entry gives y of
    // about 84 and a height of about 1808.
    return {n.x * w, n.y * h, n.width * w, n.height * h};
}

void SafeZone::ApplySafeArea(engine::Rect rect) {
    // Stored before the axes are overridden below, because Refresh compares it with the unmodified
    // area.
    lastSafeArea = rect;
    const engine::Screen& screen = engine::Screen::Get();
    const float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
    // An axis that does not conform takes the full screen extent, which yields anchors 0 and 1.
    if (!conformX) {
        rect.x = 0;
        rect.width = w;
    }
    if (!conformY) {
        rect.y = 0;
        rect.height = h;
    }
    if (engine::RectTransform* target = panel.Get()) {
        // Anchors are fractions of the screen: y = 84 and height 1808 on 2000 pixels give 0.042
        // and 0.946.
        target->SetAnchorMin({rect.x / w, rect.y / h});
        target->SetAnchorMax({(rect.x + rect.width) / w, (rect.y + rect.height) / h});
    }
    if (logging)
        engine::Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", name(), rect.x,
                          rect.y, rect.width, rect.height, screen.width(), screen.height());
}

void SafeZone::Refresh() {
    const engine::Screen& screen = engine::Screen::Get();
    const engine::Rect area = GetSafeArea();
    const bool same = area.x == lastSafeArea.x && area.y == lastSafeArea.y && area.width == lastSafeArea.width &&
                      area.height == lastSafeArea.height;
    // Creation leaves the stored screen size at 0, so the first Refresh on a real screen applies
    // the area again even if it is unchanged.
    if (same && screen.width() == lastScreenWidth && screen.height() == lastScreenHeight &&
        screen.orientation() == lastOrientation)
        return;
    lastScreenWidth = screen.width();
    lastScreenHeight = screen.height();
    lastOrientation = screen.orientation();
    ApplySafeArea(area);
}

}  // namespace ui
