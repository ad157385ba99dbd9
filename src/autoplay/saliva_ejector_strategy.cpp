// The saliva ejector: its tip is brought to the saliva once; the suction then runs by itself and
// the ejector hands the level on to the driver directly.
#include "autoplay/hold_targets_strategy.h"

namespace autoplay {
namespace {

class SalivaEjectorStrategy : public HoldTargetsStrategy {
public:
    SalivaEjectorStrategy()
        : HoldTargetsStrategy({.finish = Finish::DriverMovedOn().Or(Finish::OperationEnded()).Or(
                                   Finish::NoTargetsLeft("the suction to end and the driver to move on"))}) {}
};

}  // namespace

AUTOPLAY_REGISTER_STRATEGY(office::EToothOperation::SalivaEjector, SalivaEjectorStrategy)

}  // namespace autoplay
