#include "shell/game_settings.h"

#include "engine/core/resources.h"

namespace shell {

void GameSettings::Reflect(engine::TypeBuilder<GameSettings>& t) {
    t.Field("RECEPTION_SCENE_NAME", &GameSettings::RECEPTION_SCENE_NAME)
        .Field("DENTIST_OFFICE_SCENE", &GameSettings::DENTIST_OFFICE_SCENE)
        .Field("TOOTH_STONE_MECHANIC_SPEED", &GameSettings::TOOTH_STONE_MECHANIC_SPEED)
        .Field("TOOTH_PASTE_MECHANIC_SPEED", &GameSettings::TOOTH_PASTE_MECHANIC_SPEED)
        .Field("BLINK_TOOTH_ANIMATION_DURATION", &GameSettings::BLINK_TOOTH_ANIMATION_DURATION)
        .Field("TONGUE_CLEANING_MECHANIC_DURATION", &GameSettings::TONGUE_CLEANING_MECHANIC_DURATION)
        .Field("BAD_SMELL_MECHANIC_DURATION", &GameSettings::BAD_SMELL_MECHANIC_DURATION)
        .Field("WHITENER_MECHANIC_DURATION", &GameSettings::WHITENER_MECHANIC_DURATION)
        .Field("OUTLINE_SHADER_COLOR_PARAMETER", &GameSettings::OUTLINE_SHADER_COLOR_PARAMETER)
        .Field("OUTLINE_SHADER_ALPHA_PARAMETER", &GameSettings::OUTLINE_SHADER_ALPHA_PARAMETER)
        .Field("TRASH_MIGATE_TIME", &GameSettings::TRASH_MIGATE_TIME)
        .Field("HINT_TOOL_ANIMATION_DURATION", &GameSettings::HINT_TOOL_ANIMATION_DURATION)
        .Field("XRAY_SHOWEL_MECHANIC_DURATION", &GameSettings::XRAY_SHOWEL_MECHANIC_DURATION)
        .Field("XRAY_SCALE_TIME", &GameSettings::XRAY_SCALE_TIME)
        .Field("TOOLS_RETURN_TIME", &GameSettings::TOOLS_RETURN_TIME);
}

const GameSettings& GameSettings::Get() {
    static const GameSettings settings = [] {
        auto loaded = engine::Resources::Load<GameSettings>("GameSettings");
        return loaded ? *loaded : GameSettings{};
    }();
    return settings;
}

}  // namespace shell
