#pragma once
// LevelOperationsConfig: one level list, loaded from "Levels/<name>".
#include <vector>

#include "engine/core/reflection.h"
#include "office/tooth_operation_kind.h"

namespace office {

struct LevelOperationsConfig {
    // A level longer than this is a data fault: the game plays its first kMaxOperations.
    static constexpr std::size_t kMaxOperations = 32;

    std::vector<EToothOperation> operations;  // in playing order

    const std::vector<EToothOperation>& Operations() const { return operations; }

    static void Reflect(engine::TypeBuilder<LevelOperationsConfig>& t) {
        t.Field("operations", &LevelOperationsConfig::operations);
    }
};

}  // namespace office
