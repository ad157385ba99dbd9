// The UV lamp: its working point is held on each glowing spot until it is cured; the spot the lamp is locked on comes first.
#include "autoplay/hold_targets_strategy.h"

namespace autoplay {
namespace {

class UVLampStrategy : public HoldTargetsStrategy {};

}  // namespace

AUTOPLAY_REGISTER_STRATEGY(office::EToothOperation::UVLampMechanic, UVLampStrategy)

}  // namespace autoplay
