// The bad smell: the spray's nozzle is brought to the smell once; the spray then works by itself.
#include "autoplay/hold_targets_strategy.h"

namespace autoplay {
namespace {

class BadSmellStrategy : public HoldTargetsStrategy {
public:
    BadSmellStrategy() : HoldTargetsStrategy({.finish = Finish::OperationEnded().Or(Finish::NoTargetsLeft(
                                                  "the spray to finish by itself"))}) {}
};

}  // namespace

AUTOPLAY_REGISTER_STRATEGY(office::EToothOperation::RemoveBadSmellMechanic, BadSmellStrategy)

}  // namespace autoplay
