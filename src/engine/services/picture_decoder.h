#pragma once
// PictureDecoder: decodes picture files on a few worker threads, so that loading a scene only
// reads the files and their sizes, and its frames go on while the pixels come. Where frames must repeat
// exactly (headless runs, tests: the default) whoever asks whether pictures are still coming
// waits for them instead; a window lets frames go on (SetFramesWait(false)). Without threads (a
// browser build without them) a picture is decoded inside Decode.
#include <filesystem>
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
    // Decodes the bytes of a picture file (`file` names it in errors) on the workers, or now.
    static std::future<DecodedPicture> Decode(std::filesystem::path file, std::string bytes);
    static std::future<DecodedPicture> DecodeNow(const std::filesystem::path& file, const std::string& bytes);
    // Whether some picture is still being decoded (with frames waiting: after waiting for them, false).
    static bool Busy();
    static void WaitIdle();
    static void SetFramesWait(bool wait);
    static bool framesWait();
};

}  // namespace engine
