#pragma once
// ToolCarrier: carries what the tool holds to a place, such as a spike to a tray or a loaded
// shovel back from its container. With the tool in hand (taken again when it was dropped, so what
// it holds comes along) it drags so that the held thing lands on the place, a world point that
// may move (a tray sliding into view). Some things are delivered by the tool being there, others
// by letting go there.
#include <optional>
#include <string>

#include "autoplay/tool_grip.h"

namespace autoplay {

class ToolCarrier {
public:
    enum class LetGo {
        Never,    // keep holding there; the operation takes the thing on its own
        AtPlace,  // lift the finger once the held thing is at the place
    };
    explicit ToolCarrier(LetGo letGo = LetGo::Never) : letGo_(letGo) {}

    // One frame. `held` is the world point that has to reach the place (the working point when
    // not given); `box` the half-sizes of the place. True while the held point is at the place.
    bool Play(ToolGrip& grip, office::ToothOperation& operation, PlayContext& context, engine::Vec3 place,
              engine::Vec2 box, std::optional<engine::Vec3> held = std::nullopt);
    std::string Doing(const ToolGrip& grip) const;

private:
    LetGo letGo_;
    bool there_ = false;
};

}  // namespace autoplay
