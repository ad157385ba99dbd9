// The pus treatment: the stages are followed in turn. The two searches (in the mouth, then in the
// close-up) bring the tool itself onto the spot; the antiseptic and the syringe bring their tips
// to the pus spot and the swelling.
#include "autoplay/hold_targets_strategy.h"
#include "autoplay/staged_treatment_strategy.h"
#include "autoplay/tool_search_strategy.h"

namespace autoplay {
namespace {

// Each stage's moment is shown under its own name.
std::unique_ptr<OperationStrategy> StageStrategy(const office::ToothOperation& stage, std::size_t index) {
    switch (stage.OperationType()) {
    case office::EToothOperation::RemovePusMechanic:
        return std::make_unique<ToolSearchStrategy>(index == 0 ? "pus_search" : "pus_mini_game");
    case office::EToothOperation::RemoveBadSmellMechanic:
        return std::make_unique<HoldTargetsStrategy>(HoldTargetsOptions{.moment = "pus_antiseptic"});
    default:
        return std::make_unique<HoldTargetsStrategy>(HoldTargetsOptions{.moment = "pus_syringe"});
    }
}

class RemovePusStrategy : public StagedTreatmentStrategy {
public:
    RemovePusStrategy() : StagedTreatmentStrategy(StageStrategy) {}
};

}  // namespace

AUTOPLAY_REGISTER_STRATEGY(office::EToothOperation::RemovePusMechanic, RemovePusStrategy)

}  // namespace autoplay
