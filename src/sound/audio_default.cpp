/*
 * Turns a sound kind into text through the engine's enum-name lookup.
 */
#include "sound/audio_default.h"

#include "engine/core/enum_names.h"

namespace sound {

std::string ToString(AudioDefault kind) { return engine::EnumToString(kind); }

}  // namespace sound
