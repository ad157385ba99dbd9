/*
 * Turns an art path into a sprite: AssetTraits<Sprite>::Load chooses the PNG and import record,
 * and LoadSpriteFiles reads them and builds the texture, whose pixels may arrive later from a
 * worker. An unreadable picture becomes the shared placeholder and a bad import record falls back
 * to defaults, each with a log line. The art scale is one global value read at each load, so
 * changing it does not affect sprites that already exist.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/atomic_file.h"
#include "engine/services/picture_decoder.h"

namespace engine {
namespace {
int g_artScale = 2;
}  // namespace

int Sprite::ArtScale() { return g_artScale; }
// Anything above 1 counts as 2; 1, zero and negatives give 1.
void Sprite::SetArtScale(int scale) { g_artScale = scale > 1 ? 2 : 1; }

int Sprite::ArtScaleFor(int width, int height, Vec2 referenceResolution) {
    // The smaller ratio is the scale at which the whole reference rectangle fits. For a 1920x1080
    // reference, a 2400x1080 output gives min(1.25, 1.0) = 1.0 and so 1x, while 3840x2160 gives
    // 2.0 and so 2x.
    const float drawn = std::min(static_cast<float>(width) / referenceResolution.x,
                                 static_cast<float>(height) / referenceResolution.y);
    return drawn <= kOneXUpTo ? 1 : 2;
}

std::filesystem::path ArtFile(std::string_view path, int scale) {
    // The extension is appended to the text rather than replaced, so a dot inside an art name
    // survives.
    return Resources::artRoot() / (std::to_string(scale) + "x") / (std::string(path) + ".png");
}

std::filesystem::path ArtFile(std::string_view path) { return ArtFile(path, g_artScale); }

// Both scales are used as divisors, so values that are not positive are replaced here.
Sprite::Sprite(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit, float pixelScale)
    : texture_(std::move(texture)), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      pixelScale_(pixelScale > 0 ? pixelScale : 1.0f) {}

// A texture 200 pixels wide at pixelScale 2 is 100 reference pixels, which at 100 pixels per unit
// is one world unit.
Vec2 Sprite::pixelSize() const {
    return {static_cast<float>(texture_->width()) / pixelScale_, static_cast<float>(texture_->height()) / pixelScale_};
}

Rect Sprite::localBounds() const {
    Vec2 size = worldSize();
    // With pivot (0.5, 0) and a size of 2 by 3 this is x = -1, y = 0, width 2, height 3: the
    // origin sits at the middle of the bottom edge.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::shared_ptr<Sprite> Sprite::Placeholder() {
    // Built at the first call and then shared by every sprite that fails to load.
    static const std::shared_ptr<Sprite> placeholder = [] {
        constexpr int kSize = 64, kCell = 16;
        ImagePixels image;
        image.width = image.height = kSize;
        image.rgba.resize(kSize * kSize * 4);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Cells with an even index sum are magenta: pixel (20, 5) lies in cell (1, 0) and
                // is dark, pixel (20, 20) in cell (1, 1) is magenta.
                bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
                std::uint8_t* p = &image.rgba[(y * kSize + x) * 4];
                p[0] = magenta ? 255 : 40;
                p[1] = magenta ? 0 : 0;
                p[2] = magenta ? 255 : 40;
                p[3] = 255;
            }
        // 64 texture pixels at scale 0.64 = 100 reference pixels: one world unit.
        auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(std::move(image), "placeholder"),
                                               Vec2{0.5f, 0.5f}, 100.0f, 0.64f);
        sprite->placeholder_ = true;
        return sprite;
    }();
    return placeholder;
}

namespace {

// The initial values are also the fallback for a record that is missing, unreadable or out of
// range.
struct ImportRecord {
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    static void Reflect(TypeBuilder<ImportRecord>& t) {
        t.Field("pivot", &ImportRecord::pivot).Field("pixelsPerUnit", &ImportRecord::pixelsPerUnit);
    }
};

ImportRecord ReadImportRecord(const std::filesystem::path& file, const std::string& name) {
    std::error_code ec;
    // A record is optional, so its absence is not logged.
    if (!std::filesystem::exists(file, ec)) return {};
    std::string error;
    auto record = std::static_pointer_cast<ImportRecord>(
        LoadRecordFile(file, error, RecordType<ImportRecord>(), std::make_shared<ImportRecord>()));
    if (!record) {
        Log::Error("Sprite '{}': {}; using the default pivot", name, error);
        return {};
    }
    // Written as a negated >= so that NaN is caught too; a plain < would let it through.
    if (!(record->pixelsPerUnit >= Sprite::kMinPixelsPerUnit)) {
        Log::Error("Sprite '{}': pixelsPerUnit {} is below {}; using {}", name, record->pixelsPerUnit,
                   Sprite::kMinPixelsPerUnit, ImportRecord().pixelsPerUnit);
        record->pixelsPerUnit = ImportRecord().pixelsPerUnit;
    }
    return *record;
}

}  // namespace

std::shared_ptr<Sprite> LoadSpriteFiles(const std::filesystem::path& png, const std::filesystem::path& importRecord,
                                        const std::string& name, float pixelScale, bool halve) {
    std::string error;
    std::optional<std::string> bytes = ReadWholeFile(png, &error);
    int width = 0, height = 0;
    // The size is needed now, since the texture is created with it while the pixels may still be
    // decoding.
    if (!bytes || !ImageSize(png, *bytes, width, height, error)) {
        Log::Error("Sprite '{}': {}; drawing the placeholder", name, error);
        return Sprite::Placeholder();
    }
    PictureDecoder::Finish finish;
    if (halve) {
        // Rounds up, so 101 becomes 51. It must agree with Downsample, or the texture's stated
        // size would differ from the pixels it receives.
        width = (width + 1) / 2;  // Downsample's size
        height = (height + 1) / 2;
        finish = [](ImagePixels& pixels) { pixels = Downsample(pixels); };
    }
    ImportRecord record = ReadImportRecord(importRecord, name);
    // A scene's pictures come from the workers while it loads; one asked for during play is
    // decoded now, so that it shows in the frame that asked for it.
    Engine* engine = Engine::Current();
    auto pixels = engine && engine->scenes().loadingScene()
                      ? PictureDecoder::Decode(png, std::move(*bytes), std::move(finish))
                      : PictureDecoder::DecodeNow(png, *bytes, finish);
    auto texture = std::make_shared<Texture>(width, height, std::move(pixels), name);
    // pixelScale describes the picture after halving: 200 pixels of 2x art become 100 at scale 1,
    // still 100 reference pixels.
    return std::make_shared<Sprite>(std::move(texture), record.pivot, record.pixelsPerUnit, pixelScale);
}

std::shared_ptr<Sprite> AssetTraits<Sprite>::Load(const std::filesystem::path& file, std::string&) {
    std::filesystem::path relative = file.lexically_relative(Resources::dataRoot() / folder);
    std::filesystem::path importRecord = file;
    importRecord.replace_extension(".import.json");
    // "office/tooth_upper.png" under the art folder becomes "office/tooth_upper", with forward
    // slashes on every platform.
    std::string name = relative.generic_string();
    name = name.substr(0, name.size() - std::string_view(extension).size());
    std::filesystem::path png = ArtFile(name);
    std::error_code ec;
    // Halving applies only at scale 1 when the 1x file is missing and the 2x one exists. With
    // neither present the 1x path is kept and LoadSpriteFiles ends in the placeholder; at scale 2
    // a 1x file is not used instead.
    const bool halve = g_artScale == 1 && !std::filesystem::exists(png, ec) &&
                       std::filesystem::exists(ArtFile(name, 2), ec);
    return LoadSpriteFiles(halve ? ArtFile(name, 2) : png, importRecord, name, static_cast<float>(g_artScale), halve);
}

}  // namespace engine
