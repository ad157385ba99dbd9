#pragma once
// PingManager: the connectivity probe, one per engine (made on first use). Once started it pings
// the build's probe address for the whole life of the application: a new echo 60 s after a reply,
// 10 s after a request that got no reply within Timeout. IsConnected holds the last result.
#include "engine/core/engine.h"

namespace shell {

class PingManager : public engine::EngineModule {
public:
    static constexpr double Timeout = 10.0;

    explicit PingManager(engine::Engine&) {}

    // The current engine's probe; null without an engine.
    static PingManager* Current();
    // The last result of the current engine's probe; false without one.
    static bool IsConnected();
    // Starts the current engine's probe as a delayed continuation; later calls do nothing.
    static void StartPing();

    bool isStarted = false;

private:
    static engine::Routine Probe(PingManager* self);

    bool isConnected_ = false;
};

}  // namespace shell
