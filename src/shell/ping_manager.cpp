/*
 * Keeps a connection flag current from one background routine that runs while the engine does. It
 * sends a ping, polls it every second and sets s_isConnected by whether it finished before
 * Timeout. The next ping follows 60 s after a reply but 10 s after a timeout, so a returning
 * connection is noticed sooner.
 */
#include "shell/ping_manager.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/services/ping.h"

namespace shell {
namespace {

constexpr double kPollInterval = 1.0;
constexpr double kPauseAfterReply = 60.0;
constexpr double kPauseAfterTimeout = 10.0;
// The slack the engine's own real-time waits allow, so "10 s have passed" holds when a wait of 10 s ends.
constexpr double kClockSlack = 1e-9;

bool Running() { return engine::Engine::Current() && engine::Engine::Current()->isRunning(); }
double Now() { return engine::Time::Get().realtimeSinceStartup; }

}  // namespace

bool PingManager::isStarted = false;
bool PingManager::s_isConnected = false;

void PingManager::StartPing() {
    // One probe loop is enough for the whole program; further calls return here.
    if (isStarted) return;
    isStarted = true;
    engine::StartContinuation([]() -> engine::Routine {
        try {
            while (Running()) {
                auto request = engine::IPingFacility::Current().Send(engine::DefaultPingAddress());
                const double sentAt = Now();
                request->Poll();
                while (!request->IsDone() && Running()) {
                    // Checked once per poll, so a timeout can be noticed up to about a second
                    // late. A reply found by the same poll wins, because IsDone is tested first.
                    if (Now() - sentAt + kClockSlack >= Timeout) {
                        s_isConnected = false;
                        break;
                    }
                    co_await engine::WaitRealtime(kPollInterval);
                    request->Poll();
                }
                if (request->IsDone()) {
                    s_isConnected = true;
                    co_await engine::WaitRealtime(kPauseAfterReply);
                } else {
                    co_await engine::WaitRealtime(kPauseAfterTimeout);
                }
            }
        } catch (const std::exception& e) {
            engine::Log::Error("PingManager: the probe stopped: {}", e.what());
        }
    }());
}

}  // namespace shell
