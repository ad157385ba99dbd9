// The X-ray shovel: the file's tip is held on the channel's top until the channel is full.
#include "autoplay/hold_targets_strategy.h"

namespace autoplay {
namespace {

class XrayShowelStrategy : public HoldTargetsStrategy {};

}  // namespace

AUTOPLAY_REGISTER_STRATEGY(office::EToothOperation::XrayShowelMechanic, XrayShowelStrategy)

}  // namespace autoplay
