// The X-ray: the scanner's lens is brought onto the patient's X-ray tooth.
#include "autoplay/tool_search_strategy.h"

namespace autoplay {
namespace {

class XRayStrategy : public ToolSearchStrategy {};

}  // namespace

AUTOPLAY_REGISTER_STRATEGY(office::EToothOperation::XRayMechanic, XRayStrategy)

}  // namespace autoplay
