/*
 * Both offers do nothing here: the callbacks are dropped without being called.
 */
#include "engine/platform/recording_offer.h"

namespace engine {

void OfferRecording(std::function<std::string()>, std::string) {}
void OfferFinishedRecording(const std::function<std::string()>&, const std::string&) {}

}  // namespace engine
