/*
 * Loads the shared tuning values once and hands out the same read-only object from then on. Get
 * reads the resource through the fields listed in Reflect, passes a copy through
 * ReplaceValuesOutOfRange and keeps the result, so callers can divide by a speed or wait for a
 * duration without checking it first.
 */
#include "shell/game_settings.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace shell {

// A new speed or duration needs an entry here and another in the table of ReplaceValuesOutOfRange;
// with the first alone it would be used unchecked.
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

// Walks a table that pairs each float field with its name, so one loop can test, report and repair
// them all. The string fields have no range and are left out.
int GameSettings::ReplaceValuesOutOfRange() {
    // A default-constructed object carries the initialisers of the struct, so the fallback values
    // are written in one place.
    static const GameSettings defaults;
    const struct {
        const char* name;
        float GameSettings::*value;
    } positive[] = {
        {"TOOTH_STONE_MECHANIC_SPEED", &GameSettings::TOOTH_STONE_MECHANIC_SPEED},
        {"TOOTH_PASTE_MECHANIC_SPEED", &GameSettings::TOOTH_PASTE_MECHANIC_SPEED},
        {"BLINK_TOOTH_ANIMATION_DURATION", &GameSettings::BLINK_TOOTH_ANIMATION_DURATION},
        {"TONGUE_CLEANING_MECHANIC_DURATION", &GameSettings::TONGUE_CLEANING_MECHANIC_DURATION},
        {"BAD_SMELL_MECHANIC_DURATION", &GameSettings::BAD_SMELL_MECHANIC_DURATION},
        {"WHITENER_MECHANIC_DURATION", &GameSettings::WHITENER_MECHANIC_DURATION},
        {"TRASH_MIGATE_TIME", &GameSettings::TRASH_MIGATE_TIME},
        {"HINT_TOOL_ANIMATION_DURATION", &GameSettings::HINT_TOOL_ANIMATION_DURATION},
        {"XRAY_SHOWEL_MECHANIC_DURATION", &GameSettings::XRAY_SHOWEL_MECHANIC_DURATION},
        {"XRAY_SCALE_TIME", &GameSettings::XRAY_SCALE_TIME},
        {"TOOLS_RETURN_TIME", &GameSettings::TOOLS_RETURN_TIME},
    };
    int replaced = 0;
    for (const auto& field : positive) {
        float& value = this->*field.value;
        // NaN already fails the comparison with 0, but infinity would pass it, hence isfinite. A
        // TOOTH_PASTE_MECHANIC_SPEED of 0 is reported, set to 1.5 and counted; 0.01 is kept, as
        // there is no lower limit above zero.
        if (std::isfinite(value) && value > 0) continue;
        // Logged before the assignment so that the message still shows the rejected value.
        engine::Log::Error("GameSettings: {} = {} must be a positive number; using {}", field.name, value,
                           defaults.*field.value);
        value = defaults.*field.value;
        ++replaced;
    }
    return replaced;
}

const GameSettings& GameSettings::Get() {
    // A function-local static: the lambda runs on the first call, and C++ guarantees a single
    // initialisation even if several threads arrive together.
    static const GameSettings settings = [] {
        auto loaded = engine::Resources::Load<GameSettings>("GameSettings");
        // Works on a copy, so the loaded resource is not altered by the corrections. If loading
        // gives null, the defaults are used.
        GameSettings read = loaded ? *loaded : GameSettings{};
        read.ReplaceValuesOutOfRange();
        return read;
    }();
    return settings;
}

}  // namespace shell
