#pragma once
// Sprite: a picture of the art folder with its import settings. The data path "office/tooth_upper"
// names build/art/office/tooth_upper.png (rendered by the build from data/art at twice the
// reference size) and its optional import record data/art/office/tooth_upper.import.json:
//   {"pivot": [x, y] (0..1 from the bottom-left corner, default centre), "pixelsPerUnit": 100}
// A sprite's world size is png pixels / kArtScale / pixelsPerUnit. Missing or unreadable art
// loads as the placeholder (a magenta checker) after one error line, so the game goes on.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/resources.h"
#include "engine/render/rect.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite {
public:
    // Art PNGs hold this many pixels per reference pixel.
    static constexpr float kArtScale = 2.0f;

    Sprite(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
           float pixelScale = kArtScale);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Texture pixels per reference pixel.
    float pixelScale() const { return pixelScale_; }
    // Size in reference pixels (the UI's native size) and in world units.
    Vec2 pixelSize() const;
    Vec2 worldSize() const { return pixelSize() / pixelsPerUnit_; }
    // The sprite's rectangle in its own world units, pivot at the origin.
    Rect localBounds() const;
    bool isPlaceholder() const { return placeholder_; }

    // The shared stand-in for missing art.
    static std::shared_ptr<Sprite> Placeholder();

private:
    std::shared_ptr<Texture> texture_;
    Vec2 pivot_;
    float pixelsPerUnit_;
    float pixelScale_;
    bool placeholder_ = false;
};

// Loads the sprite named by an art path (see above); never null.
std::shared_ptr<Sprite> LoadSpriteFiles(const std::filesystem::path& png, const std::filesystem::path& importRecord,
                                        const std::string& name);

template <> struct AssetTraits<Sprite> {
    static constexpr const char* folder = "art";
    static constexpr const char* extension = ".png";
    // `file` is data/art/<path>.png; the picture itself is read from the art root.
    static std::shared_ptr<Sprite> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
