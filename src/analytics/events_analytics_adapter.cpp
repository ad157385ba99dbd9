/*
 * Builds the level-start event from the player's saved progress and hands it to the analytics
 * service, which is looked up on each call, so one provided later is still used.
 */
#include "analytics/events_analytics_adapter.h"

#include <cstdint>

#include "engine/core/services.h"
#include "engine/services/analytics.h"
#include "shell/player_data.h"

namespace analytics {

void EventsAnalyticsAdapter::SendLevelStarted(const std::string& levelName) {
    engine::Analytics* sdk = engine::FindService<engine::Analytics>();
    if (!sdk) return;
    shell::PlayerData* data = shell::PlayerData::Instance();
    // The braces fix the number's type at 64 bits and would refuse a narrowing conversion.
    sdk->LogEvent("level_start", {{"level_number", std::int64_t{data->playedGamesCount->Value()}},
                                  {"level_name", levelName},
                                  {"level_count", std::int64_t{data->level->Value()}}});
}

void EventsAnalyticsAdapter::SendLevelFinished(const std::string&, LevelResult, float) {}

}  // namespace analytics
