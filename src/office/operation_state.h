#pragma once
// The state of a tooth operation, in two parts that change independently (a tool may still be in
// the player's hand when its operation ends): where the run stands, and where the tool is. Each
// part moves only through its own table below.
//
// Run (OperationState). Active (IsMechanicActive) while Running or Ending; finished (IsFinished)
// from its Finish to its next Start.
//
//   Idle --Activate/Start--> Running --Finish--> Ending --Stop--> Ended
//     ^                         |                                  |
//     +----------Stop-----------+  <----------- Start -------------+
//
// The scene may call StartMechanic and EndMechanic at any moment, and an operation's own work may
// stop it before it ends (Idle, then Finish: Ended) or wake it again after its end (Ended, then
// Activate: Ending until the next Start), so every run step is defined from every state.
//
// Hand (ToolHand). In hand (IsToolPicked) while InHand or FinishingStep.
//
//   Free --Pick--> InHand --HoldToFinish--> FinishingStep --Press/Pick--> InHand
//   any --Drop--> Free
//
// Only a tool in hand can be held to finish its step; asked of a free tool, the step is refused.
#include <cstdint>
#include <optional>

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

enum class ToolHand : std::uint8_t {
    Free,           // not in the player's hand
    InHand,         // picked up
    FinishingStep,  // let go over its target with steady hands: held there until its step is done
};

enum class HandStep : std::uint8_t {
    Press,         // any press on the tool: a finishing step ends, the tool stays in hand
    Pick,          // a press that picked the tool up
    HoldToFinish,  // let go over its target with steady hands
    Drop,          // let go, or put away by the operation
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

// The hand `step` leads to, or nothing when the step cannot be taken from `hand`.
constexpr std::optional<ToolHand> NextHand(ToolHand hand, HandStep step) {
    using H = ToolHand;
    constexpr std::optional<H> kNo;
    constexpr std::optional<H> kNext[3][4] = {
        //                  Press       Pick       HoldToFinish       Drop
        /* Free          */ {H::Free, H::InHand, kNo, H::Free},
        /* InHand        */ {H::InHand, H::InHand, H::FinishingStep, H::Free},
        /* FinishingStep */ {H::InHand, H::InHand, H::FinishingStep, H::Free},
    };
    return kNext[static_cast<int>(hand)][static_cast<int>(step)];
}

constexpr bool IsActive(OperationState state) {
    return state == OperationState::Running || state == OperationState::Ending;
}
constexpr bool IsFinished(OperationState state) {
    return state == OperationState::Ending || state == OperationState::Ended;
}
constexpr bool IsInHand(ToolHand hand) { return hand != ToolHand::Free; }

}  // namespace office
