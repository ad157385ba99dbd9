// Tongue cleaning: the scraper's working point is rubbed to and fro on the coating (only a moving
// point counts) until the coating is gone.
#include "autoplay/hold_targets_strategy.h"

namespace autoplay {
namespace {

// World units the point swings to either side of the tongue's centre: inside the scraper's box.
constexpr float kRubReach = 0.8f;

class TongueCleaningStrategy : public HoldTargetsStrategy {
public:
    TongueCleaningStrategy() : HoldTargetsStrategy(HoldTargetsOptions{kRubReach}) {}
};

}  // namespace

AUTOPLAY_REGISTER_STRATEGY(office::EToothOperation::TongueCleaningMechanic, TongueCleaningStrategy)

}  // namespace autoplay
