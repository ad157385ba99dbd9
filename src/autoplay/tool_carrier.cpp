/*
 * Drags a held point to a place through the shared grip, checking arrival before it steers.
 */
#include "autoplay/tool_carrier.h"

namespace autoplay {

bool ToolCarrier::Play(ToolGrip& grip, office::ToothOperation& operation, PlayContext& context, engine::Vec3 place,
                       engine::Vec2 box, std::optional<engine::Vec3> held) {
    there_ = false;
    if (!grip.Hold(operation, context)) return false;
    const engine::Vec3 point = held.value_or(operation.WorkingPoint());
    there_ = Within(point, place, box);
    // Arrival is reported in the very frame the finger lifts. Another call after that makes the
    // grip take the tool again.
    if (there_ && letGo_ == LetGo::AtPlace) {
        grip.Release(context);
        return true;
    }
    grip.SteerHeld(context, point, place);
    return there_;
}

std::string ToolCarrier::Doing(const ToolGrip& grip) const {
    if (!grip.holding()) return grip.Doing() + " and carry what it holds";
    return there_ ? "holding what the tool carries at its place" : "carrying what the tool holds to its place";
}

}  // namespace autoplay
