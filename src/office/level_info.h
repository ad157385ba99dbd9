#pragma once
// LevelInfo: the patient template and the ordered operation kinds of one level.
#include <memory>
#include <vector>

#include "engine/core/resources.h"
#include "office/tooth_operation_kind.h"

namespace office {

struct LevelInfo {
    // The patient to instantiate; null when its template could not be loaded.
    std::shared_ptr<engine::Template> Character;
    // The level asset's own operation list, in playing order; never null (empty when none loaded).
    std::shared_ptr<const std::vector<EToothOperation>> Operations;

    bool ContainsOperation(EToothOperation operation) const;
};

}  // namespace office
