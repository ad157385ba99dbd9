#include "office/tooth_operation_kind.h"

#include <array>

namespace office {

std::string ToString(EToothOperation operation) {
    static constexpr std::array<const char*, 18> names = {
        "ToothStoneMechanic",     "ToothPasteMechanic",     "ToothBrushMechanic", "TwezzerForSpites",
        "SalivaEjector",          "TongueCleaningMechanic", "RemoveCariesMechanic", "XrayShowelMechanic",
        "ShowelMechanic",         "UVLampMechanic",         "WhitenerMechanic",   "RemoveBadSmellMechanic",
        "SetBracesMechanic",      "StickersMechanic",       "RemoveMicrobesMechanic1", "XRayMechanic",
        "RemovePusMechanic",      "SyringeMechanic"};
    int value = static_cast<int>(operation);
    if (value < 0 || value >= static_cast<int>(names.size())) return std::to_string(value);
    return names[static_cast<std::size_t>(value)];
}

}  // namespace office
