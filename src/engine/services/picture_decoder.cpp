#include "engine/services/picture_decoder.h"

#include "engine/core/load_workers.h"

namespace engine {
namespace {

DecodedPicture DecodeBytes(const std::filesystem::path& file, const std::string& bytes) {
    DecodedPicture out;
    if (!DecodeImage(file, bytes, out.pixels, out.error) && out.error.empty())
        out.error = "cannot decode " + file.string();
    return out;
}

}  // namespace

std::future<DecodedPicture> PictureDecoder::Decode(std::filesystem::path file, std::string bytes) {
    return LoadWorkers::Run<DecodedPicture>(
        [file = std::move(file), bytes = std::move(bytes)] { return DecodeBytes(file, bytes); });
}

std::future<DecodedPicture> PictureDecoder::DecodeNow(const std::filesystem::path& file, const std::string& bytes) {
    return LoadWorkers::Now<DecodedPicture>([&] { return DecodeBytes(file, bytes); });
}

}  // namespace engine
