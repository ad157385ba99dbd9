#pragma once
// Sprite: a picture of the art folder with its import settings. The data path "office/tooth_upper"
// names build/art/<scale>x/office/tooth_upper.png (rendered by the build from data/art at 1x and 2x
// of the reference size; ArtScale picks one; where the 1x file is missing, as in the browser's
// package, the 2x one is halved as it is decoded) and its optional import record
// data/art/office/tooth_upper.import.json:
//   {"pivot": [x, y] (0..1 from the bottom-left corner, default centre), "pixelsPerUnit": 100}
// A sprite's world size is png pixels / ArtScale / pixelsPerUnit, the same at either scale. Missing or unreadable art
// loads as the placeholder (a magenta checker) after one error line, so the game goes on.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/rect.h"
#include "engine/core/resources.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite {
public:
    // An import record's pixelsPerUnit below this is a data fault (the sprite would be endlessly
    // large); it is read as the default 100.
    static constexpr float kMinPixelsPerUnit = 0.01f;
    // The art PNGs loaded hold this many pixels per reference pixel: 1 or 2 (the default). Set it
    // before art is loaded; sprites already loaded keep theirs.
    static int ArtScale();
    static void SetArtScale(int scale);
    // The scale that fits an output of this size: 1 while it draws a reference pixel at no more than
    // kOneXUpTo output pixels (the game fits the reference rectangle by its height, or by its width
    // on narrower screens), 2 above. A phone in landscape draws at about 1.08: 1x, a quarter of the
    // memory of 2x.
    static constexpr float kOneXUpTo = 1.25f;
    static int ArtScaleFor(int width, int height, Vec2 referenceResolution);

    Sprite(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
           float pixelScale = 2.0f);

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

// The rendered PNG of an art path ("office/tooth_upper") at the current ArtScale, or at `scale`.
std::filesystem::path ArtFile(std::string_view path);
std::filesystem::path ArtFile(std::string_view path, int scale);

// Loads the sprite named by an art path (see above) from a PNG of `pixelScale` pixels per
// reference pixel, or of twice that when `halve` (the picture is halved as it is decoded); never
// null. While a scene loads its pixels are decoded on PictureDecoder's workers; otherwise at once.
std::shared_ptr<Sprite> LoadSpriteFiles(const std::filesystem::path& png, const std::filesystem::path& importRecord,
                                        const std::string& name, float pixelScale, bool halve = false);

template <> struct AssetTraits<Sprite> {
    static constexpr const char* folder = "art";
    static constexpr const char* extension = ".png";
    static constexpr bool releasedWhenUnused = true;
    // `file` is data/art/<path>.png; the picture itself is read from the art root.
    static std::shared_ptr<Sprite> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
