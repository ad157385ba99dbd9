// The caries operation: the drill's working point is held on each caries spot until it is drilled, the next one first.
#include "autoplay/hold_targets_strategy.h"

namespace autoplay {
namespace {

class RemoveCariesStrategy : public HoldTargetsStrategy {};

}  // namespace

AUTOPLAY_REGISTER_STRATEGY(office::EToothOperation::RemoveCariesMechanic, RemoveCariesStrategy)

}  // namespace autoplay
