// Brushing: the brush's working point is held on each dirty tooth until it is clean, the next one first.
#include "autoplay/hold_targets_strategy.h"

namespace autoplay {
namespace {

class ToothBrushStrategy : public HoldTargetsStrategy {};

}  // namespace

AUTOPLAY_REGISTER_STRATEGY(office::EToothOperation::ToothBrushMechanic, ToothBrushStrategy)

}  // namespace autoplay
