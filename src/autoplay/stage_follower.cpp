/*
 * The turn is decided afresh from the list every frame, so a stage that stops running or finishes
 * loses it at once, and an earlier stage that can play again takes it back. Strategies are kept by
 * list position between turns, so callers must pass the stages in a stable order.
 */
#include "autoplay/stage_follower.h"

#include <fmt/format.h>

namespace autoplay {

bool StageRunning(const office::ToothOperation& stage) {
    return stage.Tool()->activeInHierarchy() && stage.State() == office::OperationState::Running;
}

std::vector<office::ToothOperation*> TreatmentStages(office::ToothOperation& treatment) {
    std::vector<office::ToothOperation*> stages{&treatment};
    for (office::ToothOperation* stage : treatment.StageOperations()) stages.push_back(stage);
    return stages;
}

StageFollower::Stage& StageFollower::Entry(office::ToothOperation& stage, std::size_t index) {
    // Growing can move the entries, so a returned reference holds only until the next call.
    if (stages_.size() <= index) stages_.resize(index + 1);
    Stage& entry = stages_[index];
    // A null from the factory is kept too, so it is not asked again for the same operation.
    if (entry.operation.Get() != &stage) entry = {&stage, factory_(stage, index)};
    return entry;
}

void StageFollower::Play(const std::vector<office::ToothOperation*>& stages, PlayContext& context) {
    std::size_t playing = 0;
    for (std::size_t index = 0; index < stages.size() && !playing; ++index) {
        if (!stages[index] || !StageRunning(*stages[index])) continue;
        const Stage& entry = Entry(*stages[index], index);
        if (entry.strategy && !entry.strategy->Finished()) playing = index + 1;
    }
    // Lifted before the new strategy plays, so it starts with a free finger.
    if (playing != playing_ && context.hand.isDown()) context.hand.Release();
    playing_ = playing;
    if (playing) stages_[playing - 1].strategy->Play(*stages[playing - 1], context);
}

std::string StageFollower::Doing() const {
    const Stage* entry = playing_ ? &stages_[playing_ - 1] : nullptr;
    const office::ToothOperation* stage = entry ? entry->operation.Get() : nullptr;
    if (!stage) return "waiting for a stage with something to play to run";
    return fmt::format("stage {} ({}): {}", playing_, office::ToString(stage->OperationType()), entry->strategy->Doing());
}

}  // namespace autoplay
