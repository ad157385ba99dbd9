/*
 * Sends echo requests in a loop and remembers whether the last one was answered. StartPing
 * launches a single coroutine per PingManager, guarded by isStarted; that coroutine writes
 * isConnected_ and IsConnected reads it. The flag starts as false, so callers see no connection
 * until the first reply.
 */
#include "shell/ping_manager.h"

#include <exception>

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

PingManager* PingManager::Current() { return engine::CurrentModule<PingManager>(true); }

bool PingManager::IsConnected() {
    const PingManager* probe = Current();
    return probe && probe->isConnected_;
}

void PingManager::StartPing() {
    PingManager* probe = Current();
    if (!probe || probe->isStarted) return;
    probe->isStarted = true;
    engine::StartContinuation(Probe(probe));
}

// The probe lives as long as its engine, and so does this continuation.
engine::Routine PingManager::Probe(PingManager* self) {
    // An exception ends the loop for good: isStarted stays true, so a later StartPing does not
    // launch another.
    try {
        while (Running()) {
            auto request = engine::PingFacility().Send(engine::DefaultPingAddress());
            const double sentAt = Now();
            request->Poll();
            while (!request->IsDone() && Running()) {
                // Without a reply the polls run about 1 s apart until 10 s have passed; the 10 s
                // pause then follows, so the next echo leaves about 20 s after this one.
                if (Now() - sentAt + kClockSlack >= Timeout) {
                    self->isConnected_ = false;
                    break;
                }
                co_await engine::WaitRealtime(kPollInterval);
                request->Poll();
            }
            // Asked again because the inner loop also ends on a timeout or when the engine stops;
            // in the latter case the flag keeps its earlier value.
            if (request->IsDone()) {
                self->isConnected_ = true;
                co_await engine::WaitRealtime(kPauseAfterReply);
            } else {
                co_await engine::WaitRealtime(kPauseAfterTimeout);
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Error("PingManager: the probe stopped: {}", e.what());
    }
}

}  // namespace shell
