/*
 * Decides which playing aids are on and adapts tolerances, times and places to them. Current joins
 * the run's options with the saved ones on every call, so a change made by Choose counts from the
 * next query. The tuning values, by contrast, are loaded and checked once, at first use, and then
 * kept. One table ties each option to its flag, its saved field and its command-line word.
 */
#include "shell/accessibility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "shell/player_data.h"
#include "shell/run_options.h"

namespace shell {

namespace {

struct OptionField {
    AccessOption option;
    bool AccessOptions::*options;
    bool Settings::*saved;
    const char* word;  // on the command line
};

// Parsing, reading and saving all go through these rows, so a new AccessOption needs one: FieldOf
// dereferences what its search returns and relies on finding a match.
constexpr OptionField kOptions[] = {
    {AccessOption::SteadyHands, &AccessOptions::steadyHands, &Settings::isSteadyHands, "steady-hands"},
    {AccessOption::CalmScreen, &AccessOptions::calmScreen, &Settings::isCalmScreen, "calm"},
    {AccessOption::LeftHand, &AccessOptions::leftHand, &Settings::isLeftHand, "left-hand"},
};

const OptionField& FieldOf(AccessOption option) {
    return *std::find_if(std::begin(kOptions), std::end(kOptions),
                         [option](const OptionField& f) { return f.option == option; });
}

// The saved choice; nothing saved without a running game.
PlayerPrefsData<Settings>* SavedSettings() {
    if (!engine::Engine::Current()) return nullptr;
    PlayerData* data = PlayerData::Instance();
    return data ? data->settings.get() : nullptr;
}

}  // namespace

bool AccessOptions::Has(AccessOption option) const { return this->*FieldOf(option).options; }

void AccessOptions::Set(AccessOption option, bool on) { this->*FieldOf(option).options = on; }

bool ParseAccessOptions(const std::string& text, AccessOptions& options, std::string& error) {
    options = {};
    std::size_t start = 0;
    // Running once more when start equals the size catches an empty last word, so "calm," fails,
    // as does an empty text. For "calm,left-hand" (14 characters) start goes 0, 5, 15, and 15 ends
    // the loop. Spaces are not trimmed, and on failure the options before the bad word stay set.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string word = text.substr(start, end - start);
        const auto* field = std::find_if(std::begin(kOptions), std::end(kOptions),
                                         [&word](const OptionField& f) { return word == f.word; });
        if (field == std::end(kOptions)) {
            error = word.empty() ? "an empty option" : "no option \"" + word + "\"";
            return false;
        }
        options.Set(field->option, true);
        start = end + 1;
    }
    return true;
}

void AccessibilityTuning::Reflect(engine::TypeBuilder<AccessibilityTuning>& t) {
    using A = AccessibilityTuning;
    t.Field("steadyToleranceFactor", &A::steadyToleranceFactor)
        .Field("steadyIdleHintSeconds", &A::steadyIdleHintSeconds)
        .Field("steadyFinishStepSeconds", &A::steadyFinishStepSeconds)
        .Field("calmPulseSeconds", &A::calmPulseSeconds)
        .Field("calmFadeSeconds", &A::calmFadeSeconds)
        .Field("rightToolRestX", &A::rightToolRestX)
        .Field("leftToolRestX", &A::leftToolRestX);
}

int AccessibilityTuning::ReplaceValuesOutOfRange() {
    static const AccessibilityTuning defaults;
    int replaced = 0;
    const auto check = [&](float AccessibilityTuning::*value, const char* name, bool ok) {
        // The finite test is needed beside the range, since infinity would pass a test for being
        // above 0.
        if (ok && std::isfinite(this->*value)) return;
        engine::Log::Error("config/Accessibility.json: {} = {} is out of range; using {}", name, this->*value,
                           defaults.*value);
        this->*value = defaults.*value;
        ++replaced;
    };
    // A factor below 1 would make steady hands harder than playing without them.
    check(&AccessibilityTuning::steadyToleranceFactor, "steadyToleranceFactor", steadyToleranceFactor >= 1);
    check(&AccessibilityTuning::steadyIdleHintSeconds, "steadyIdleHintSeconds", steadyIdleHintSeconds > 0);
    check(&AccessibilityTuning::steadyFinishStepSeconds, "steadyFinishStepSeconds", steadyFinishStepSeconds > 0);
    check(&AccessibilityTuning::calmPulseSeconds, "calmPulseSeconds", calmPulseSeconds > 0);
    check(&AccessibilityTuning::calmFadeSeconds, "calmFadeSeconds", calmFadeSeconds > 0);
    // Each check sees what the one before it left. With right 5 and left 8, right becomes 7.6,
    // still not above 8, so left goes back to -6.6; with right -10 and left -6.6, replacing right
    // is enough.
    check(&AccessibilityTuning::rightToolRestX, "rightToolRestX", rightToolRestX > leftToolRestX);
    check(&AccessibilityTuning::leftToolRestX, "leftToolRestX", rightToolRestX > leftToolRestX);
    return replaced;
}

const AccessibilityTuning& AccessibilityTuning::Get() {
    static const AccessibilityTuning tuning = [] {
        auto loaded = engine::Resources::Load<AccessibilityTuning>("Accessibility");
        AccessibilityTuning read = loaded ? *loaded : AccessibilityTuning{};
        read.ReplaceValuesOutOfRange();
        return read;
    }();
    return tuning;
}

AccessOptions Accessibility::Current() {
    const RunOptions* run = engine::FindService<RunOptions>();
    AccessOptions options = run ? run->access : AccessOptions{};
    // Saved settings can only add options here, not clear one the run asked for, which is why
    // Choose clears the run's flag.
    if (const PlayerPrefsData<Settings>* saved = SavedSettings())
        for (const OptionField& field : kOptions)
            if (saved->Value().*field.saved) options.Set(field.option, true);
    return options;
}

void Accessibility::Choose(AccessOption option, bool on) {
    if (RunOptions* run = engine::FindService<RunOptions>()) run->access.Set(option, false);
    PlayerPrefsData<Settings>* saved = SavedSettings();
    if (!saved) return;
    Settings settings = saved->Value();
    settings.*FieldOf(option).saved = on;
    saved->SetValue(settings);
    saved->Save();
}

engine::Vec2 Accessibility::Tolerance(engine::Vec2 deviations) {
    return Is(AccessOption::SteadyHands) ? deviations * AccessibilityTuning::Get().steadyToleranceFactor : deviations;
}

float Accessibility::IdleHintSeconds(float seconds) {
    // The smaller value wins, so a hint already due sooner is not put off: with the default 1.5, 3
    // s becomes 1.5 s and 1 s stays.
    return Is(AccessOption::SteadyHands) ? std::min(seconds, AccessibilityTuning::Get().steadyIdleHintSeconds)
                                         : seconds;
}

float Accessibility::PulseSeconds(float seconds) {
    // The larger value wins: by default 0.3 s is slowed to 1 s, while 2 s stays.
    return Is(AccessOption::CalmScreen) ? std::max(seconds, AccessibilityTuning::Get().calmPulseSeconds) : seconds;
}

engine::Vec3 Accessibility::RestingPlace(engine::Vec3 world) {
    if (!Is(AccessOption::LeftHand)) return world;
    const AccessibilityTuning& tuning = AccessibilityTuning::Get();
    // With the defaults the middle is 0.5 and the shift -14.2: a tool at 8 goes to -6.2, and one
    // at 0.5 or less stays, so a tray already moved to -6.6 is not moved again.
    if (world.x <= (tuning.rightToolRestX + tuning.leftToolRestX) / 2) return world;
    return {world.x + tuning.leftToolRestX - tuning.rightToolRestX, world.y, world.z};
}

}  // namespace shell
