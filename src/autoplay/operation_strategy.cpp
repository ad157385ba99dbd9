/*
 * Keeps one table from operation kind to strategy factory, filled by the registration macro during
 * static initialisation and looked up by MakeStrategy.
 */
#include "autoplay/operation_strategy.h"

#include <map>

namespace autoplay {
namespace {

std::map<office::EToothOperation, StrategyFactory>& Factories() {
    // Being local to the function, the map is built on first use, whichever source file registers
    // first.
    static std::map<office::EToothOperation, StrategyFactory> factories;
    return factories;
}

}  // namespace

bool RegisterStrategy(office::EToothOperation kind, StrategyFactory factory) {
    return Factories().emplace(kind, std::move(factory)).second;
}

std::unique_ptr<OperationStrategy> MakeStrategy(office::EToothOperation kind) {
    auto it = Factories().find(kind);
    return it == Factories().end() ? nullptr : it->second();
}

}  // namespace autoplay
