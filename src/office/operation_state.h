#pragma once
// OperationState: where a tooth operation's run stands, and the one table that moves it on. The
// operation is active (IsMechanicActive) while Running or Ending, and finished (IsFinished) from
// its Finish to its next Start.
//
//   Idle --Activate/Start--> Running --Finish--> Ending --Stop--> Ended
//     ^                         |                                  |
//     +----------Stop-----------+  <----------- Start -------------+
//
// The scene may call StartMechanic and EndMechanic at any moment, and an operation's own work may
// stop it before it ends (Idle, then Finish: Ended) or wake it again after its end (Ended, then
// Activate: Ending until the next Start), so every step is defined from every state.
#include <cstdint>

namespace office {

enum class OperationState : std::uint8_t {
    Idle,     // not started, or stopped by its own work before it ended
    Running,  // started and not finished: the tool does its work
    Ending,   // finished while still active: the end event is still to come
    Ended,    // finished and no longer active
};

enum class OperationStep : std::uint8_t {
    Activate,  // the object became active, or the operation woke its work up again
    Start,     // StartMechanic: a fresh run
    Finish,    // EndMechanic, or the completion reported to the driver
    Stop,      // the end event was raised, or the operation's own work is over
};

// The state `step` leads to from `state`.
constexpr OperationState NextState(OperationState state, OperationStep step) {
    using S = OperationState;
    constexpr S kNext[4][4] = {
        //            Activate    Start       Finish      Stop
        /* Idle    */ {S::Running, S::Running, S::Ended, S::Idle},
        /* Running */ {S::Running, S::Running, S::Ending, S::Idle},
        /* Ending  */ {S::Ending, S::Running, S::Ending, S::Ended},
        /* Ended   */ {S::Ending, S::Running, S::Ended, S::Ended},
    };
    return kNext[static_cast<int>(state)][static_cast<int>(step)];
}

constexpr bool IsActive(OperationState state) { return state == OperationState::Running || state == OperationState::Ending; }
constexpr bool IsFinished(OperationState state) { return state == OperationState::Ending || state == OperationState::Ended; }

}  // namespace office
