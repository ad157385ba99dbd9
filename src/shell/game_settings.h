#pragma once
// GameSettings: the playable scene names and the tuning constants the operations share.
// Read once, at first use, from config/GameSettings.json; a value the file lacks keeps the
// default below, and so does a speed or duration that is not positive. Nothing changes them
// afterwards.
#include <string>

#include "engine/core/reflection.h"

namespace shell {

struct GameSettings {
    std::string RECEPTION_SCENE_NAME = "Scene_Reception_01_S";
    std::string DENTIST_OFFICE_SCENE = "Scene_DoctorOffice_01_S";
    float TOOTH_STONE_MECHANIC_SPEED = 3.0f;
    float TOOTH_PASTE_MECHANIC_SPEED = 1.5f;
    float BLINK_TOOTH_ANIMATION_DURATION = 0.4f;
    float TONGUE_CLEANING_MECHANIC_DURATION = 1.0f;
    float BAD_SMELL_MECHANIC_DURATION = 2.0f;
    float WHITENER_MECHANIC_DURATION = 0.5f;
    std::string OUTLINE_SHADER_COLOR_PARAMETER = "_OutlineColor";
    std::string OUTLINE_SHADER_ALPHA_PARAMETER = "_OutlineAlpha";
    float TRASH_MIGATE_TIME = 0.4f;
    float HINT_TOOL_ANIMATION_DURATION = 2.0f;
    float XRAY_SHOWEL_MECHANIC_DURATION = 3.0f;
    float XRAY_SCALE_TIME = 1.0f;
    float TOOLS_RETURN_TIME = 0.5f;

    // Every speed and duration must be a positive number: a zero speed would leave an operation
    // waiting forever. Each value out of range is an error line naming it and goes back to its
    // default; returns how many there were.
    int ReplaceValuesOutOfRange();

    static const GameSettings& Get();
    static void Reflect(engine::TypeBuilder<GameSettings>& t);
};

}  // namespace shell
