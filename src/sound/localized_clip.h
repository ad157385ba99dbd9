#pragma once
// The voice clip of a localised term in the current language, or null when that language has none.
#include <memory>
#include <string_view>

#include "engine/audio/audio_asset.h"

namespace sound {

std::shared_ptr<engine::AudioClip> LocalizedClip(std::string_view term);

}  // namespace sound
