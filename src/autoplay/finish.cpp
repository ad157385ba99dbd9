/*
 * Supplies the tests that tell when the player's part is over, each paired with the text naming
 * what is awaited. The tests made here keep no memory: they look at the operation afresh on each
 * call.
 */
#include "autoplay/finish.h"

#include <utility>

#include "office/dentist_game_manager.h"

namespace autoplay {

Finish::Finish(Test reached, std::string waitingFor) : reached_(std::move(reached)), waitingFor_(std::move(waitingFor)) {}

Finish Finish::OperationEnded() {
    return {[](const office::ToothOperation& operation) { return operation.IsFinished(); }, "the operation to end"};
}

Finish Finish::DriverMovedOn() {
    return {[](const office::ToothOperation& operation) {
                const office::DentistGameManager* driver = office::DentistGameManager::Instance();
                // An absent driver or an empty list counts as moved on. This has to be settled
                // before front(), which is undefined on an empty container.
                if (!driver || driver->ToothOperations().empty()) return true;
                // Compares identity, not kind, so a following operation of the same kind also
                // counts as moved on.
                return driver->ToothOperations().front().Get() != &operation;
            },
            "the driver to move on to the next step"};
}

Finish Finish::NoTargetsLeft(std::string waitingFor) {
    return {[](const office::ToothOperation& operation) { return operation.TargetPositions().empty(); },
            std::move(waitingFor)};
}

Finish Finish::Or(Finish other) const {
    // The closure owns both tests, so the result outlives the two it was made from. The second
    // runs only when the first says no.
    return {[first = reached_, second = std::move(other.reached_)](const office::ToothOperation& operation) {
                return first(operation) || second(operation);
            },
            waitingFor_};
}

}  // namespace autoplay
