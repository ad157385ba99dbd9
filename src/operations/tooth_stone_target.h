#pragma once
// ToothStoneTarget: a tartar spot on a tooth. Hints and progress go to the tooth that carries it.
#include "operations/tooth_spot_target.h"

namespace operations {

class ToothStoneTarget : public ToothSpotTarget {
    DENTIST_COMPONENT(ToothStoneTarget, ToothSpotTarget)
};

}  // namespace operations
