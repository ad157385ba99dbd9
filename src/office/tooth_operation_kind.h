#pragma once
// EToothOperation: the kinds of tooth operation. Level assets list a kind by its name, which is also
// the level name reported to analytics; a number still reads, so the numbers must not change.
#include <string>

namespace office {

enum class EToothOperation {
    ToothStoneMechanic = 0,
    ToothPasteMechanic = 1,
    ToothBrushMechanic = 2,
    TwezzerForSpites = 3,
    SalivaEjector = 4,
    TongueCleaningMechanic = 5,
    RemoveCariesMechanic = 6,
    XrayShowelMechanic = 7,
    ShowelMechanic = 8,
    UVLampMechanic = 9,
    WhitenerMechanic = 10,
    RemoveBadSmellMechanic = 11,
    SetBracesMechanic = 12,
    StickersMechanic = 13,
    RemoveMicrobesMechanic1 = 14,
    XRayMechanic = 15,
    RemovePusMechanic = 16,
    SyringeMechanic = 17,
};

// The value's name ("ToothStoneMechanic"); a number without a name is written as that number.
std::string ToString(EToothOperation operation);

}  // namespace office
