#pragma once
// Finish: when the player's part of an operation is over, and what it waits for then. Most
// operations end themselves (EndMechanic, seen as IsFinished); some hand the level on to the driver
// themselves, so the only sign is the driver playing something else; some never move their
// progress, so the player can only tell from their targets (every tooth decorated). A strategy
// stops its finger once its finish is reached and names what it waits for in its report.
#include <functional>
#include <string>

#include "office/tooth_operation.h"

namespace autoplay {

class Finish {
public:
    using Test = std::function<bool(const office::ToothOperation&)>;

    Finish(Test reached, std::string waitingFor);

    // The operation has ended (EndMechanic ran): "the operation to end".
    static Finish OperationEnded();
    // The driver no longer plays this operation (it plays another one, or none): for operations
    // that report their completion to the driver directly.
    static Finish DriverMovedOn();
    // Nothing is left in TargetPositions(): for operations whose progress never moves.
    static Finish NoTargetsLeft(std::string waitingFor = "the operation to end");

    // Reached when either is; waits for what this one waits for.
    Finish Or(Finish other) const;

    bool Reached(const office::ToothOperation& operation) const { return reached_(operation); }
    // What the player waits for once reached, e.g. "the driver to move on".
    const std::string& waitingFor() const { return waitingFor_; }

private:
    Test reached_;
    std::string waitingFor_;
};

}  // namespace autoplay
