/*
 * Wraps decoding and the optional finishing step into one job, which LoadWorkers runs and answers
 * with a future.
 */
#include "engine/services/picture_decoder.h"

#include "engine/core/load_workers.h"

namespace engine {
namespace {

DecodedPicture DecodeBytes(const std::filesystem::path& file, const std::string& bytes,
                           const PictureDecoder::Finish& finish) {
    DecodedPicture out;
    if (!DecodeImage(file, bytes, out.pixels, out.error)) {
        // Callers read an empty error as success, so a failure must carry some text.
        if (out.error.empty()) out.error = "cannot decode " + file.string();
    } else if (finish) {
        finish(out.pixels);
    }
    return out;
}

}  // namespace

std::future<DecodedPicture> PictureDecoder::Decode(std::filesystem::path file, std::string bytes, Finish finish) {
    // The job owns its path, bytes and finish step, so the caller's copies may go before it runs.
    return LoadWorkers::Run<DecodedPicture>(
        [file = std::move(file), bytes = std::move(bytes), finish = std::move(finish)] {
            return DecodeBytes(file, bytes, finish);
        });
}

std::future<DecodedPicture> PictureDecoder::DecodeNow(const std::filesystem::path& file, const std::string& bytes,
                                                      const Finish& finish) {
    return LoadWorkers::Now<DecodedPicture>([&] { return DecodeBytes(file, bytes, finish); });
}

}  // namespace engine
