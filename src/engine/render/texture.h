#pragma once
// Texture: an RGBA picture held in memory (straight alpha, rows top to bottom). The renderer
// uploads it to SDL textures on first use; smaller versions (each half the size of the one before)
// are made on demand, so that art drawn far below its size is sampled from a picture of about
// its on-screen size and stays smooth with nearest-pixel sampling.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/image_file.h"

namespace engine {

class Texture {
public:
    explicit Texture(ImagePixels pixels, std::string name = {});

    int width() const { return base_.width; }
    int height() const { return base_.height; }
    const std::string& name() const { return name_; }
    // Unique for the process, never reused (caches key on it).
    std::uint64_t id() const { return id_; }
    const ImagePixels& pixels() const { return base_; }
    // Level 0 is the picture itself; level n is half the size of level n-1 (at least 1x1).
    const ImagePixels& Level(int level) const;
    int levelCount() const;

private:
    ImagePixels base_;
    std::string name_;
    std::uint64_t id_;
    mutable std::vector<std::unique_ptr<ImagePixels>> levels_;
};

// Halves a picture with a 2x2 box filter, weighting colour by alpha.
ImagePixels Downsample(const ImagePixels& source);

}  // namespace engine
