#include "engine/services/analytics.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

Analytics* g_current = nullptr;

std::int64_t UnixMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

const char* ToString(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

void Analytics::Init(std::string applicationId, std::filesystem::path directory) {
    applicationId_ = std::move(applicationId);
    directory_ = std::move(directory);
    initialised_ = true;
}

void Analytics::CheckDependencies(DependencyCallback callback) { pendingChecks_.push_back(std::move(callback)); }

void Analytics::Update() {
    // A callback that checks again is answered at the next Update.
    auto due = std::move(pendingChecks_);
    pendingChecks_.clear();
    DependencyStatus status = initialised_ ? DependencyStatus::Available : DependencyStatus::Unavailable;
    for (auto& callback : due)
        if (callback) callback(status, applicationId_);
}

std::string Analytics::FormatEvent(std::string_view name, const AnalyticsParameters& parameters,
                                   std::int64_t unixMilliseconds) {
    nlohmann::ordered_json line;
    line["event"] = name;
    auto& params = line["parameters"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters)
        std::visit([&params, &key = key](const auto& v) { params[key] = v; }, value);
    line["time"] = unixMilliseconds;
    // Text that is not valid UTF-8 is written with U+FFFD in place of the bad bytes.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool Analytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    if (initialised_ && Append(FormatEvent(name, parameters, UnixMilliseconds()))) {
        writeFailing_ = false;
        return true;
    }
    if (!writeFailing_) Log::Warning("Analytics: cannot write event '{}' to {}", name, FilePath().string());
    writeFailing_ = true;
    return false;
}

bool Analytics::Append(const std::string& line) const {
    std::error_code ignored;  // a missing directory shows up as the failed open below
    std::filesystem::create_directories(directory_, ignored);
    std::ofstream out(FilePath(), std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    return static_cast<bool>(out);
}

Analytics* Analytics::Current() { return g_current; }
void Analytics::SetCurrent(Analytics* analytics) { g_current = analytics; }

}  // namespace engine
