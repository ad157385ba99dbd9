#pragma once
// Texture: an RGBA picture held in memory (straight alpha, rows top to bottom). The renderer
// uploads it to SDL textures on first use; smaller versions (each half the size of the one before)
// are made on demand, so that art drawn far below its size is sampled from a picture of about
// its on-screen size and stays smooth with nearest-pixel sampling. A texture made from a
// picture still decoding (PictureDecoder) knows its size at once and its pixels once ready().
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/image_file.h"
#include "engine/services/picture_decoder.h"

namespace engine {

class Texture {
public:
    explicit Texture(ImagePixels pixels, std::string name = {});
    // A picture of this size whose pixels come from `decoding`. A picture that fails to decode
    // (or comes in another size) is reported once and shows magenta.
    Texture(int width, int height, std::future<DecodedPicture> decoding, std::string name);

    int width() const { return width_; }
    int height() const { return height_; }
    // Whether the pixels are here; while frames wait for pictures (PictureDecoder) it waits for
    // them and is true. Reading the pixels waits for them in any case.
    bool ready() const;
    const std::string& name() const { return name_; }
    // Unique for the process, never reused (caches key on it).
    std::uint64_t id() const { return id_; }
    const ImagePixels& pixels() const { return Level(0); }
    // Whether every pixel is opaque (found once, from the pixels).
    bool opaque() const;
    // Level 0 is the picture itself; level n is half the size of level n-1 (at least 1x1).
    const ImagePixels& Level(int level) const;
    int levelCount() const;

private:
    // Takes the decoded pixels over (the decoding has finished).
    void TakeDecoded() const;

    int width_, height_;
    mutable std::future<DecodedPicture> decoding_;
    mutable ImagePixels base_;
    std::string name_;
    std::uint64_t id_;
    mutable std::vector<std::unique_ptr<ImagePixels>> levels_;
    mutable int opaque_ = -1;  // unknown until asked
};

// Halves a picture with a 2x2 box filter, weighting colour by alpha.
ImagePixels Downsample(const ImagePixels& source);

}  // namespace engine
