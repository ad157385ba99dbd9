#pragma once
// PictureDecoder: decodes picture files on the load workers (LoadWorkers), so that loading a
// scene only reads the files and their sizes; or at once.
#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include "engine/services/image_file.h"

namespace engine {

struct DecodedPicture {
    ImagePixels pixels;
    std::string error;  // empty when decoded
};

class PictureDecoder {
public:
    // Work on the decoded pixels done where they were decoded (halving them, say), before anyone
    // holds them.
    using Finish = std::function<void(ImagePixels&)>;
    // Decodes the bytes of a picture file (`file` names it in errors) on the workers, or now.
    static std::future<DecodedPicture> Decode(std::filesystem::path file, std::string bytes, Finish finish = {});
    static std::future<DecodedPicture> DecodeNow(const std::filesystem::path& file, const std::string& bytes,
                                                 const Finish& finish = {});
};

}  // namespace engine
