// The tooth-stone operation: the scaler's working point is held on each spot until the spot is
// gone, the next one first.
#include "autoplay/hold_targets_strategy.h"

namespace autoplay {
namespace {

class ToothStoneStrategy : public HoldTargetsStrategy {};

}  // namespace

AUTOPLAY_REGISTER_STRATEGY(office::EToothOperation::ToothStoneMechanic, ToothStoneStrategy)

}  // namespace autoplay
