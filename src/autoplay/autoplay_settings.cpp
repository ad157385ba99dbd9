/*
 * Ties the player's tuning values to their names in the "Autoplay" resource and loads them once,
 * so that callers of Get share one read-only copy.
 */
#include "autoplay/autoplay_settings.h"

#include "engine/core/resources.h"

namespace autoplay {

// Each string is the key under which a value is looked up, so a renamed member must keep its
// string or existing config files no longer reach it.
void AutoplaySettings::Reflect(engine::TypeBuilder<AutoplaySettings>& t) {
    t.Field("maxFingerSpeed", &AutoplaySettings::maxFingerSpeed)
        .Field("minFingerSpeed", &AutoplaySettings::minFingerSpeed)
        .Field("approachRate", &AutoplaySettings::approachRate)
        .Field("arrivalPixels", &AutoplaySettings::arrivalPixels)
        .Field("tapSeconds", &AutoplaySettings::tapSeconds)
        .Field("retrySeconds", &AutoplaySettings::retrySeconds)
        .Field("levelTimeLimitSeconds", &AutoplaySettings::levelTimeLimitSeconds)
        .Field("presentInHandsShotSeconds", &AutoplaySettings::presentInHandsShotSeconds)
        .Field("toolAtWorkShotSeconds", &AutoplaySettings::toolAtWorkShotSeconds);
}

const AutoplaySettings& AutoplaySettings::Get() {
    // The static is filled by the first call, so a file edited later is not seen by the running
    // program. When nothing loads, a default-built object stands in and callers need no check.
    static const AutoplaySettings settings = [] {
        auto loaded = engine::Resources::Load<AutoplaySettings>("Autoplay");
        return loaded ? *loaded : AutoplaySettings{};
    }();
    return settings;
}

}  // namespace autoplay
