/*
 * Hands out slots in list order and converts their positions; the caller marks a slot as taken by
 * clearing its isAvailable.
 */
#include "operations/tray.h"

#include "engine/core/transform.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(Tray)

void Tray::Reflect(engine::TypeBuilder<Tray>& t) { t.Field("availablePosOnTray", &Tray::availablePosOnTray); }

void Tray::OnCreate() {
    for (TrayPos& slot : availablePosOnTray) slot.isAvailable = true;
}

// The result points into availablePosOnTray, so it holds only while that list is not resized.
TrayPos* Tray::GetAvailableTrayPos() {
    for (TrayPos& slot : availablePosOnTray)
        if (slot.isAvailable) return &slot;
    return availablePosOnTray.empty() ? nullptr : &availablePosOnTray.back();
}

engine::Vec3 Tray::GetWorldPosThisPosition(const TrayPos& trayPos) const {
    return transform()->TransformPoint(trayPos.pos);
}

}  // namespace operations
