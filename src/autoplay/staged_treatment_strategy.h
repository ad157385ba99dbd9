#pragma once
// StagedTreatmentStrategy: the strategy of a treatment made of stages (the operation and its
// StageOperations), each played with the strategy its factory makes for it; see StageFollower.
// A kind's strategy is this with its factory:
//   class PusStrategy : public StagedTreatmentStrategy {
//   public:
//       PusStrategy() : StagedTreatmentStrategy([](const office::ToothOperation& stage, std::size_t index) {...}) {}
//   };
#include <string>

#include "autoplay/stage_follower.h"

namespace autoplay {

class StagedTreatmentStrategy : public OperationStrategy {
public:
    explicit StagedTreatmentStrategy(StageFollower::StageFactory factory) : follower_(std::move(factory)) {}
    void Play(office::ToothOperation& operation, PlayContext& context) override {
        follower_.Play(TreatmentStages(operation), context);
    }
    std::string Doing() const override { return follower_.Doing(); }

private:
    StageFollower follower_;
};

}  // namespace autoplay
