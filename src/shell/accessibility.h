#pragma once
// Accessibility: three ways of playing for children who need them.
//   steady hands  a finger resting on a target works as a rubbing one does, targets and drop places
//                 accept a finger from farther away, a tool let go over its target finishes its
//                 step, and the hand hint comes sooner;
//   calm screen   nothing shakes, flashes or pulses fast, no burst fills the screen, fades are slow;
//   left hand     the tools rest on the left of the office and trays open from the left.
// Each is on when the player's saved settings say so or when the run asked for it (--access, in
// the run's RunOptions; not saved). The tuning values come from config/Accessibility.json; a value the file lacks, or one
// out of range, keeps the default below.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/reflection.h"

namespace shell {

enum class AccessOption { SteadyHands, CalmScreen, LeftHand };

struct AccessOptions {
    bool steadyHands = false;
    bool calmScreen = false;
    bool leftHand = false;

    bool Has(AccessOption option) const;
    void Set(AccessOption option, bool on);
    bool operator==(const AccessOptions&) const = default;
};

// "steady-hands,calm,left-hand", any subset in any order; false (with the bad word in `error`)
// for anything else.
bool ParseAccessOptions(const std::string& text, AccessOptions& options, std::string& error);

struct AccessibilityTuning {
    // Steady hands: how many times today's tolerance a target or drop place accepts.
    float steadyToleranceFactor = 1.5f;
    // Steady hands: seconds without a touch before the hand hint shows (3 s otherwise).
    float steadyIdleHintSeconds = 1.5f;
    // Steady hands: the longest a tool let go over its target goes on working there.
    float steadyFinishStepSeconds = 4.0f;
    // Calm screen: the shortest half-cycle, in seconds, of a blink, glow, ring or pulse.
    float calmPulseSeconds = 1.0f;
    // Calm screen: seconds of a scene fade (to black and back each).
    float calmFadeSeconds = 0.8f;
    // Left hand: the world x of the office's tool tray on the right (as the scene places it) and on
    // the left. Whatever rests right of the middle (the tray, the tools on it) moves by the
    // difference.
    float rightToolRestX = 7.6f;
    float leftToolRestX = -6.6f;

    // Each value out of range is an error line naming it and goes back to its default; returns
    // how many there were.
    int ReplaceValuesOutOfRange();

    static const AccessibilityTuning& Get();
    static void Reflect(engine::TypeBuilder<AccessibilityTuning>& t);
};

class Accessibility {
public:
    // What is on: the saved settings' choice, or the run's.
    static AccessOptions Current();
    static bool Is(AccessOption option) { return Current().Has(option); }
    // Switches an option the player chose in the settings and saves it. An option the run had
    // asked for is then left to the saved choice, so the switch always shows what it did.
    static void Choose(AccessOption option, bool on);

    // Tuning values as the current options make them.
    // The per-axis box a target or drop place accepts: `deviations`, widened with steady hands.
    static engine::Vec2 Tolerance(engine::Vec2 deviations);
    // Seconds without a touch before the idle hint: `seconds`, or sooner with steady hands.
    static float IdleHintSeconds(float seconds);
    // Seconds a blink, glow or pulse half-cycle of `seconds` takes: slowed to calmPulseSeconds
    // on a calm screen.
    static float PulseSeconds(float seconds);
    // Where something resting at `world` rests for the current options: with left hand, moved
    // from the right of the office to the left.
    static engine::Vec3 RestingPlace(engine::Vec3 world);
};

}  // namespace shell
