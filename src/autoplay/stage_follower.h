#pragma once
// StageFollower: plays one treatment whose stages are operations of their own (a search tool that
// gives way to a mini-game, then an antiseptic and a syringe). The driver keeps the treatment's
// first operation as the current one the whole time; the stages take turns. Each frame the
// follower plays the first stage of the list, in order, that runs and whose strategy has not
// finished its part, with a strategy made for that stage the first time it ran; the finger is
// lifted when the stage played changes.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/operation_strategy.h"

namespace autoplay {

class StageFollower {
public:
    // Makes the strategy for the stage at `index` of the list (stages can share a kind, so the
    // index tells them apart); null for a stage the player has nothing to do in.
    using StageFactory =
        std::function<std::unique_ptr<OperationStrategy>(const office::ToothOperation& stage, std::size_t index)>;

    explicit StageFollower(StageFactory factory) : factory_(std::move(factory)) {}

    // One frame over the treatment's stages, in the order they run.
    void Play(const std::vector<office::ToothOperation*>& stages, PlayContext& context);
    std::string Doing() const;

private:
    struct Stage {
        engine::Ref<office::ToothOperation> operation;
        std::unique_ptr<OperationStrategy> strategy;  // null: nothing to play
    };
    // The entry for stage `index`, made afresh when the list holds another operation there.
    Stage& Entry(office::ToothOperation& stage, std::size_t index);

    StageFactory factory_;
    std::vector<Stage> stages_;
    std::size_t playing_ = 0;  // index + 1 of the stage played last frame; 0 for none
};

// The treatment and its later stages (StageOperations), in the order they run.
std::vector<office::ToothOperation*> TreatmentStages(office::ToothOperation& treatment);

// The stage is on screen and running: its object active, its mechanic started and not ended.
bool StageRunning(const office::ToothOperation& stage);

}  // namespace autoplay
