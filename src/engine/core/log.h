#pragma once
// The engine log: three levels, written to standard error, with an optional capture for tests.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace Log {
// True in development builds; some log lines are written only then.
bool IsDevelopmentBuild();
void Write(LogLevel level, std::string_view message);

template <typename... A> void Info(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <typename... A> void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <typename... A> void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}
// Development-build-only information line.
template <typename... A> void Dev(fmt::format_string<A...> f, A&&... a) {
    if (IsDevelopmentBuild()) Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}

using Sink = std::function<void(LogLevel, std::string_view)>;
// The default output: "[level] message" on stderr (information lines hidden when quiet).
void WriteToStderr(LogLevel level, std::string_view message);
// Replaces the output (tests capture lines with it); returns the previous sink. Empty = stderr.
Sink SetSink(Sink sink);
// Hides information lines on stderr (warnings and errors still show).
void SetQuiet(bool quiet);
}  // namespace Log

}  // namespace engine
