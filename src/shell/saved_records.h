/*
 * Defines plain structs whose Reflect functions tell the save code which members to store and
 * under what names. The member initialisers are the defaults, and they stay in force for any
 * member the stored data lacks.
 */
#pragma once
// The plain records the game saves.
#include <string>
#include <vector>

#include "engine/core/reflection.h"

namespace shell {

struct AppInfo {
    std::string version;
    static void Reflect(engine::TypeBuilder<AppInfo>& t) { t.Field("version", &AppInfo::version); }
};

struct Settings {
    bool isSoundEnable = true;
    bool isVibrationEnable = true;
    float effectVolumeCoefficient = 1.0f;
    float ambientVolumeCoefficient = 1.0f;
    // The play options a parent chose (see shell/accessibility.h).
    bool isSteadyHands = false;
    bool isCalmScreen = false;
    bool isLeftHand = false;
    static void Reflect(engine::TypeBuilder<Settings>& t) {
        // These strings are the keys in the stored JSON. After a rename, the old key loads as an
        // unknown member and the field keeps its default; a member without a Field line is not
        // saved.
        t.Field("isSoundEnable", &Settings::isSoundEnable)
            .Field("isVibrationEnable", &Settings::isVibrationEnable)
            .Field("effectVolumeCoefficient", &Settings::effectVolumeCoefficient)
            .Field("ambientVolumeCoefficient", &Settings::ambientVolumeCoefficient)
            .Field("isSteadyHands", &Settings::isSteadyHands)
            .Field("isCalmScreen", &Settings::isCalmScreen)
            .Field("isLeftHand", &Settings::isLeftHand);
    }
};

struct IndexesOfPlaces {
    // The entries are strings despite the name, and the list starts empty.
    std::vector<std::string> indexes;
    static void Reflect(engine::TypeBuilder<IndexesOfPlaces>& t) { t.Field("indexes", &IndexesOfPlaces::indexes); }
};

}  // namespace shell
