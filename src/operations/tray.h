#pragma once
// Tray: the slots on which the tweezers lay the spikes. Slots are taken in list order and never
// freed; once all are taken, every further spike goes to the last one.
#include <vector>

#include "engine/core/component.h"

namespace operations {

struct TrayPos {
    static void Reflect(engine::TypeBuilder<TrayPos>& t) {
        t.Field("pos", &TrayPos::pos).Field("isAvailable", &TrayPos::isAvailable);
    }
    engine::Vec3 pos;  // in the local space of the tray container
    bool isAvailable = true;
};

class Tray : public engine::Behaviour {
    DENTIST_COMPONENT(Tray, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<Tray>& t);

    std::vector<TrayPos> availablePosOnTray;

    void OnCreate() override;

    // The first free slot, else the last slot; null only when the tray has no slot at all.
    TrayPos* GetAvailableTrayPos();
    // The slot's position through the tray's transform, in world space.
    engine::Vec3 GetWorldPosThisPosition(const TrayPos& trayPos) const;
};

}  // namespace operations
