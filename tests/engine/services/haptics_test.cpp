/*
 * Checks that haptic requests are recorded in order and also reach a connected game controller as
 * rumble. A virtual SDL controller stands in for the hardware and notes the strengths it is sent.
 * SDL's controller subsystem must be started before the virtual controller is attached, and the
 * controller is detached before the subsystem stops.
 */
#include "engine/services/haptics.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using engine::HapticType;

const std::vector<HapticType> kAllKinds{HapticType::Selection, HapticType::Success, HapticType::Failure,
                                        HapticType::MediumImpact};

TEST(Haptics, RecordsEveryRequest) {
    engine::Haptics haptics;
    for (HapticType type : kAllKinds) haptics.Play(type);
    haptics.Play(HapticType::Selection);
    auto expected = kAllKinds;
    expected.push_back(HapticType::Selection);
    EXPECT_EQ(haptics.Played(), expected);
    haptics.ClearPlayed();
    EXPECT_TRUE(haptics.Played().empty());
}

// A virtual SDL game controller that records the rumble it is asked for.
class VirtualController {
public:
    VirtualController() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        desc.userdata = this;
        // SDL takes a plain function pointer, so the lambda captures nothing and finds its object
        // through `userdata`. The object must therefore stay in place while it is attached.
        desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
            static_cast<VirtualController*>(self)->rumbles.emplace_back(low, high);
            return 0;
        };
        // A negative index means that attaching failed, which `Attached` reports.
        index_ = SDL_JoystickAttachVirtualEx(&desc);
    }
    ~VirtualController() { Detach(); }
    bool Attached() const { return index_ >= 0; }
    // Resetting the index makes a second call do nothing, so a test may detach early and the
    // destructor can still run.
    void Detach() {
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
        index_ = -1;
    }
    std::vector<std::pair<Uint16, Uint16>> rumbles;

private:
    int index_ = -1;
};

TEST(Haptics, RumblesAConnectedControllerPerKind) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    {
        // The inner scope destroys the controller and `haptics` before the subsystem is stopped.
        engine::Haptics haptics;
        haptics.Play(HapticType::Selection);  // no controller yet: recorded only

        VirtualController pad;
        ASSERT_TRUE(pad.Attached()) << SDL_GetError();
        for (HapticType type : kAllKinds) haptics.Play(type);
        ASSERT_EQ(pad.rumbles.size(), kAllKinds.size());
        for (std::size_t i = 0; i < pad.rumbles.size(); ++i) {
            // At least one of the two motors must run, and no two kinds may share the same pair of
            // strengths, so a player can tell them apart.
            EXPECT_GT(pad.rumbles[i].first + pad.rumbles[i].second, 0) << i;
            for (std::size_t j = 0; j < i; ++j) EXPECT_NE(pad.rumbles[i], pad.rumbles[j]) << i << " " << j;
        }

        pad.Detach();
        haptics.Play(HapticType::Failure);  // the controller is gone: recorded only
        // One request before the controller, four with it and one after: 6 in all, while the
        // controller saw only four.
        EXPECT_EQ(haptics.Played().size(), kAllKinds.size() + 2);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST(Haptics, OutlivingSdlIsHarmless) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    // Declared outside the inner scope so that it is still alive when the subsystem stops; both
    // the next `Play` and its destructor run after that.
    engine::Haptics haptics;
    {
        VirtualController pad;
        ASSERT_TRUE(pad.Attached()) << SDL_GetError();
        haptics.Play(HapticType::MediumImpact);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    haptics.Play(HapticType::Success);
    EXPECT_EQ(haptics.Played().size(), 2u);
}

}  // namespace
