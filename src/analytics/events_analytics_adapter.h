#pragma once
// EventsAnalyticsAdapter: the game's events, logged straight to the event-analytics SDK.
#include <string>

namespace analytics {

class EventsAnalyticsAdapter {
public:
    enum class LevelResult { Win = 0, Lose = 1, Leave = 2 };

    // "level_start" with "level_number" (played games), "level_name" and "level_count" (the
    // running operation within the level). Skipped when there is no SDK.
    static void SendLevelStarted(const std::string& levelName);
    // Reports nothing.
    static void SendLevelFinished(const std::string& levelName, LevelResult result, float time);
};

}  // namespace analytics
