// The shovel: its working point goes to the cement pot while the shovel is empty and to the next hole while it carries cement, so dipping and filling alternate.
#include "autoplay/hold_targets_strategy.h"

namespace autoplay {
namespace {

class ShowelStrategy : public HoldTargetsStrategy {};

}  // namespace

AUTOPLAY_REGISTER_STRATEGY(office::EToothOperation::ShowelMechanic, ShowelStrategy)

}  // namespace autoplay
