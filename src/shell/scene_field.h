#pragma once
// SceneField: a scene picked by name in scene data.
#include <string>

#include "engine/core/reflection.h"

namespace shell {

struct SceneField {
    std::string sceneName;

    const std::string& SceneName() const { return sceneName; }
    operator const std::string&() const { return sceneName; }

    static void Reflect(engine::TypeBuilder<SceneField>& t) { t.Field("sceneName", &SceneField::sceneName); }
};

}  // namespace shell
