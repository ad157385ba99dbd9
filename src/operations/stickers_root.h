#pragma once
// StickersRoot: on the root of a sticker targets template; names the targets that sit on fangs.
#include <vector>

#include "engine/core/component.h"
#include "operations/stickers_target.h"

namespace operations {

class StickersRoot : public engine::Behaviour {
    DENTIST_COMPONENT(StickersRoot, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<StickersRoot>& t) { t.Field("fangs", &StickersRoot::fangs); }

    std::vector<engine::Ref<StickersTarget>> fangs;
    const std::vector<engine::Ref<StickersTarget>>& Fangs() const { return fangs; }
};

}  // namespace operations
