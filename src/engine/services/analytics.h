#pragma once
// Analytics: the event-analytics SDK layer. Events are written as JSON lines to analytics.jsonl in
// the directory given at Init (the save directory); nothing is sent anywhere.
//
// One line per event, parameters in the order logged:
//   {"event":"level_start","parameters":{"level_number":3,"level_name":"Brushing"},"time":1700000000000}
// where "time" is the Unix time in milliseconds.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

enum class DependencyStatus { Available, Unavailable };
const char* ToString(DependencyStatus status);

using AnalyticsValue = std::variant<std::string, std::int64_t>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class Analytics {
public:
    using DependencyCallback = std::function<void(DependencyStatus, const std::string& applicationId)>;

    void Init(std::string applicationId, std::filesystem::path directory);

    // Answers later, from Update(), never inside this call: Available with the application
    // identifier once Init has run, Unavailable before.
    void CheckDependencies(DependencyCallback callback);
    // Called by the engine once a frame: delivers the answers queued before this call.
    void Update();

    // analytics.jsonl is rotated to analytics.jsonl.1 before it would grow past this size.
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

    // Appends the event to analytics.jsonl (created readable by the user only; anything but a
    // regular file there is refused without blocking). A failed write (or no Init yet) logs one
    // warning, repeated only after a write has succeeded again, and returns false; the game goes on.
    bool LogEvent(std::string_view name, const AnalyticsParameters& parameters = {});

    // The line LogEvent writes, without its newline.
    static std::string FormatEvent(std::string_view name, const AnalyticsParameters& parameters,
                                   std::int64_t unixMilliseconds);
    std::filesystem::path FilePath() const { return directory_ / "analytics.jsonl"; }

private:
    bool Append(const std::string& line, std::string& problem) const;

    std::string applicationId_;
    std::filesystem::path directory_;
    bool initialised_ = false;
    bool writeFailing_ = false;
    std::vector<DependencyCallback> pendingChecks_;
};

}  // namespace engine
