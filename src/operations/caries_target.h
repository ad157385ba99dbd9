#pragma once
// CariesTarget: a caries spot on a tooth. Hints and progress go to the tooth that carries it.
#include "operations/tooth_spot_target.h"

namespace operations {

class CariesTarget : public ToothSpotTarget {
    DENTIST_COMPONENT(CariesTarget, ToothSpotTarget)
};

}  // namespace operations
