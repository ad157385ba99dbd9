#pragma once
// The voice clip of a localised term in the current language (or that localisation's language),
// or null when that language has none.
#include <memory>
#include <string_view>

#include "engine/audio/audio_asset.h"
#include "engine/services/localization.h"

namespace sound {

std::shared_ptr<engine::AudioClip> LocalizedClip(std::string_view term);
std::shared_ptr<engine::AudioClip> LocalizedClip(const engine::Localization& localization, std::string_view term);

}  // namespace sound
