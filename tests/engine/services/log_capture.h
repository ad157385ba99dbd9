#pragma once
// Captures engine log lines for the lifetime of the object, then restores the previous sink.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine::test {

class LogCapture {
public:
    LogCapture() {
        previous_ = Log::SetSink([this](LogLevel level, std::string_view line) { lines_.emplace_back(level, line); });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Log::SetSink(std::move(previous_)); }

    std::vector<std::string> Lines(LogLevel level) const {
        std::vector<std::string> result;
        for (const auto& [l, line] : lines_)
            if (l == level) result.push_back(line);
        return result;
    }
    void Clear() { lines_.clear(); }

private:
    Log::Sink previous_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace engine::test
