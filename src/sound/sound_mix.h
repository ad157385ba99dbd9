#pragma once
// SoundMix: the mix's tuning ("SoundMix" -> data/config/SoundMix.json): the master limiter, the
// voice lines (which localised term is spoken at which moment of the game, at what volume) and
// how far the music and the effects dip under a voice. A value the file lacks keeps the default
// below; a line without a term is not spoken.
#include <string>

#include "engine/audio/limiter.h"
#include "engine/core/reflection.h"

namespace sound {

// The moments at which a patient speaks.
enum class VoiceLine {
    PatientArrives,  // the patient comes into the office
    PatientCries,    // the patient at the front of the queue starts to cry
    MouthOpens,      // the office opens the patient's mouth
    OperationDone,   // an operation of the level is done and another follows
    TreatmentDone,   // the last operation is done
    PresentGiven,    // the patient has the present
    Win,             // the win popup opens
    PatientLeaves,   // the treated patient walks off in the reception
};

inline constexpr VoiceLine kVoiceLines[] = {VoiceLine::PatientArrives, VoiceLine::PatientCries, VoiceLine::MouthOpens,
                                            VoiceLine::OperationDone,  VoiceLine::TreatmentDone, VoiceLine::PresentGiven,
                                            VoiceLine::Win,            VoiceLine::PatientLeaves};

// The localised term of each line (empty: not spoken).
struct VoiceLines {
    std::string patientArrives, patientCries, mouthOpens, operationDone, treatmentDone, presentGiven, win,
        patientLeaves;

    const std::string& Term(VoiceLine line) const;
    static void Reflect(engine::TypeBuilder<VoiceLines>& t);
};

struct SoundMix {
    float limiterCeilingDecibels = engine::LimiterSettings{}.ceilingDecibels;
    float limiterReleaseSeconds = engine::LimiterSettings{}.releaseSeconds;

    VoiceLines lines;
    float voiceVolume = 1;  // times the player's effect volume
    // A line that has waited this long for the one before it is dropped: it would come too late.
    float voiceMaxWaitSeconds = 2;
    // Music and effects dip this far under a voice: down over the attack (the voice starts once
    // they are down), back up over the release once it has ended.
    float duckDecibels = 8;
    float duckAttackSeconds = 0.1f;
    float duckReleaseSeconds = 0.5f;

    engine::LimiterSettings Limiter() const { return {limiterCeilingDecibels, limiterReleaseSeconds}; }
    static void Reflect(engine::TypeBuilder<SoundMix>& t);
};

}  // namespace sound
