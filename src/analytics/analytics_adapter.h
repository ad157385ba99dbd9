#pragma once
// The analytics back ends an event can be routed to (AnalyticAdapters, a flag mask) and the
// interface each of them implements.
#include <any>
#include <cstdint>
#include <map>
#include <string>

namespace analytics {

enum class AnalyticAdapters : std::uint8_t {
    None = 0,
    EventSdk = 1,
    SocialSdk = 2,
    GameSdk = 4,
    MetricsSdk = 8,
    All = 255,
};

constexpr AnalyticAdapters operator|(AnalyticAdapters a, AnalyticAdapters b) {
    return static_cast<AnalyticAdapters>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

// True when every bit of `flag` is set in `mask`.
constexpr bool HasFlag(AnalyticAdapters mask, AnalyticAdapters flag) {
    auto f = static_cast<std::uint8_t>(flag);
    return (static_cast<std::uint8_t>(mask) & f) == f;
}

using EventParameters = std::map<std::string, std::any>;

class IAnalyticsAdapter {
public:
    virtual ~IAnalyticsAdapter() = default;
    virtual void LogEvent(const std::string& eventName, const EventParameters& parameters) = 0;
};

}  // namespace analytics
