#pragma once
// GripStrategy: the frame a strategy shares with every other: once its finish is reached the
// finger lifts and the report names what the player waits for; until then the kind's own Work
// runs. A kind's strategy derives from it and writes Work and Working:
//   class ShovelStrategy : public GripStrategy {
//       void Work(office::ToothOperation& operation, PlayContext& context) override { ... }
//       std::string Working() const override { return holder_.Doing(grip_); }
//   };
#include <string>

#include "autoplay/finish.h"
#include "autoplay/operation_strategy.h"

namespace autoplay {

class GripStrategy : public OperationStrategy {
public:
    explicit GripStrategy(Finish finish = Finish::OperationEnded()) : finish_(std::move(finish)) {}

    void Play(office::ToothOperation& operation, PlayContext& context) final;
    std::string Doing() const final;
    bool Finished() const final { return finished_; }

protected:
    // One frame of play while the finish is not reached.
    virtual void Work(office::ToothOperation& operation, PlayContext& context) = 0;
    // What Work does or waits for.
    virtual std::string Working() const = 0;
    // Each frame the finish is reached, before the finger lifts (a tool that takes over at the
    // first touch shows its key moment here).
    virtual void Finishing(const office::ToothOperation&, PlayContext&) {}

private:
    Finish finish_;
    bool finished_ = false;
};

}  // namespace autoplay
