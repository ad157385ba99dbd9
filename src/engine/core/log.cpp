/*
 * Sends each log line to the installed sink, or to stderr when there is none.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine::Log {
namespace {
Sink g_sink;
bool g_quiet = false;
}  // namespace

bool IsDevelopmentBuild() { return DENTIST_DEVELOPMENT; }

void Write(LogLevel level, std::string_view message) {
    if (g_sink)
        g_sink(level, message);
    else
        WriteToStderr(level, message);
}

void WriteToStderr(LogLevel level, std::string_view message) {
    // Quiet affects only this default output; a sink still receives information lines.
    if (g_quiet && level == LogLevel::Info) return;
    static const char* names[] = {"info", "warning", "error"};
    // The precision argument bounds the read, since a string_view need not end in a null.
    std::fprintf(stderr, "[%s] %.*s\n", names[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

Sink SetSink(Sink sink) {
    Sink old = std::move(g_sink);
    g_sink = std::move(sink);
    return old;
}

void SetQuiet(bool quiet) { g_quiet = quiet; }

}  // namespace engine::Log
