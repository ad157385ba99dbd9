#pragma once
// OperationStrategy: how the player plays one kind of tooth operation, with the hand only. A
// strategy reads the operation's public state every frame (tool, working point, targets,
// finished) and moves the finger; it never calls the operation. Each kind registers its strategy
// from its own source file:
//   AUTOPLAY_REGISTER_STRATEGY(office::EToothOperation::ToothStoneMechanic, ToothStoneStrategy)
#include <functional>
#include <memory>
#include <string>

#include "autoplay/play_context.h"
#include "office/tooth_operation.h"

namespace autoplay {

class OperationStrategy {
public:
    virtual ~OperationStrategy() = default;
    // One frame of play, after the hand has moved.
    virtual void Play(office::ToothOperation& operation, PlayContext& context) = 0;
    // What the strategy is doing or waiting for, for the report of a level that was not won.
    virtual std::string Doing() const = 0;
    // True once the player's part is over and it only waits for the operation to move on (a
    // stage follower then plays the next stage that runs).
    virtual bool Finished() const { return false; }
};

using StrategyFactory = std::function<std::unique_ptr<OperationStrategy>()>;

// False (and nothing changed) when the kind has a strategy already.
bool RegisterStrategy(office::EToothOperation kind, StrategyFactory factory);
// A fresh strategy for the kind, or null when none is registered.
std::unique_ptr<OperationStrategy> MakeStrategy(office::EToothOperation kind);

}  // namespace autoplay

#define AUTOPLAY_REGISTER_STRATEGY(kind, Type)                                            \
    namespace {                                                                          \
    [[maybe_unused]] const bool registered##Type = ::autoplay::RegisterStrategy(         \
        kind, []() -> std::unique_ptr<::autoplay::OperationStrategy> { return std::make_unique<Type>(); }); \
    }
