/*
 * Maps the moments of speech to their terms and names the tuning fields for reflection. SoundMix
 * holds the terms in its lines field, whose own members VoiceLines registers. A new moment needs
 * an enumerator, a place in kVoiceLines, a string member, a case in Term and a Field entry here.
 */
#include "sound/sound_mix.h"

namespace sound {

const std::string& VoiceLines::Term(VoiceLine line) const {
    switch (line) {
        case VoiceLine::PatientArrives: return patientArrives;
        case VoiceLine::PatientCries: return patientCries;
        case VoiceLine::MouthOpens: return mouthOpens;
        case VoiceLine::OperationDone: return operationDone;
        case VoiceLine::TreatmentDone: return treatmentDone;
        case VoiceLine::PresentGiven: return presentGiven;
        case VoiceLine::Win: return win;
        case VoiceLine::PatientLeaves: return patientLeaves;
    }
    // Reached only by a value outside the enumeration, such as a cast integer; a reference must
    // still be returned, and this one lives as long as the object.
    return patientArrives;
}

void VoiceLines::Reflect(engine::TypeBuilder<VoiceLines>& t) {
    using C = VoiceLines;
    t.Field("patientArrives", &C::patientArrives)
        .Field("patientCries", &C::patientCries)
        .Field("mouthOpens", &C::mouthOpens)
        .Field("operationDone", &C::operationDone)
        .Field("treatmentDone", &C::treatmentDone)
        .Field("presentGiven", &C::presentGiven)
        .Field("win", &C::win)
        .Field("patientLeaves", &C::patientLeaves);
}

void SoundMix::Reflect(engine::TypeBuilder<SoundMix>& t) {
    using C = SoundMix;
    t.Field("limiterCeilingDecibels", &C::limiterCeilingDecibels)
        .Field("limiterReleaseSeconds", &C::limiterReleaseSeconds)
        .Field("lines", &C::lines)
        .Field("voiceVolume", &C::voiceVolume)
        .Field("voiceMaxWaitSeconds", &C::voiceMaxWaitSeconds)
        .Field("duckDecibels", &C::duckDecibels)
        .Field("duckAttackSeconds", &C::duckAttackSeconds)
        .Field("duckReleaseSeconds", &C::duckReleaseSeconds);
}

}  // namespace sound
