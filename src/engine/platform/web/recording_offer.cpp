/*
 * Hands recordings to the page, either as a source to call later or as an immediate download.
 */
#include "engine/platform/recording_offer.h"

#include "engine/platform/web/browser.h"

namespace engine {

void OfferRecording(std::function<std::string()> recording, std::string fileName) {
    browser::SetRecordingSource(std::move(recording), std::move(fileName));
}

void OfferFinishedRecording(const std::function<std::string()>& recording, const std::string& fileName) {
    // Clears the source, and its button, before the download.
    browser::SetRecordingSource(nullptr, {});
    browser::OfferDownload(recording(), fileName);
}

}  // namespace engine
