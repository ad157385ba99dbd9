// Sprites load by art path: the PNG from the art root, the import record beside the SVG.
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "engine/render/presentation_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/core/load_workers.h"

namespace testing_present {
namespace {

namespace fs = std::filesystem;
using engine::Resources;
using engine::Sprite;

// Builds a small art tree in a folder named after the process, so that test processes running side
// by side do not share files. Import records go under data/art and pictures under art/<scale>, and
// the resource roots point there for the length of a test.
struct SpriteAssetTest : PresentationFixture {
    fs::path root = fs::temp_directory_path() / ("present_sprites_" + std::to_string(getpid()));
    SpriteAssetTest() {
        fs::remove_all(root);
        fs::create_directories(root / "data/art/pics");
        fs::create_directories(root / "art/2x/pics");
        WritePng("pics/wide", 400, 200);
        WritePng("pics/plain", 64, 32);
        std::ofstream(root / "data/art/pics/wide.import.json") << R"({"pivot": [0.25, 0], "pixelsPerUnit": 50})";
        std::ofstream(root / "data/art/pics/bad_record.import.json") << "{ nope";
        WritePng("pics/bad_record", 20, 20);
        std::ofstream(root / "art/2x/pics/broken.png") << "not a png at all";
        Resources::SetRoots(root / "data", root / "art");
    }
    ~SpriteAssetTest() override {
        // The art scale and the roots are static state that outlives the fixture, so they are put
        // back for the tests that follow.
        Sprite::SetArtScale(2);
        Resources::SetRoots(DENTIST_DATA_DIR, DENTIST_ART_DIR);
        fs::remove_all(root);
    }
    // Fills the picture with the byte 200, alpha included. The assertion returns from this helper
    // alone: a failed write marks the test as failed, but the caller carries on.
    void WritePng(const std::string& path, int w, int h, const char* scale = "2x") {
        engine::ImagePixels image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 200)};
        std::string error;
        fs::create_directories((root / "art" / scale / path).parent_path());
        ASSERT_TRUE(engine::WritePngFile(root / "art" / scale / (path + ".png"), image, error)) << error;
    }
};

TEST_F(SpriteAssetTest, SizeAndPivotComeFromThePictureAndItsImportRecord) {
    auto wide = Resources::Load<Sprite>("pics/wide");
    ASSERT_TRUE(wide && !wide->isPlaceholder());
    EXPECT_EQ(wide->pixelSize(), engine::Vec2(200, 100));  // the 2x PNG: twice the reference size
    EXPECT_EQ(wide->worldSize(), engine::Vec2(4, 2));      // at 50 pixels per unit
    // The pivot is a fraction of the size: 0.25 of 4 units puts the left edge at -1, and 0 puts
    // the bottom edge at 0.
    EXPECT_EQ(wide->localBounds(), engine::Rect(-1, 0, 4, 2));

    auto plain = Resources::Load<Sprite>("pics/plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->pivot(), engine::Vec2(0.5f, 0.5f));
    // Without a record the 64x32 file is 32x16 reference pixels, drawn at 100 per unit.
    EXPECT_EQ(plain->worldSize(), engine::Vec2(0.32f, 0.16f));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SpriteAssetTest, TheOneXArtIsLoadedAtItsScaleWithTheSameSize) {
    WritePng("pics/wide", 200, 100, "1x");
    Sprite::SetArtScale(1);
    auto wide = Resources::Load<Sprite>("pics/wide");
    ASSERT_TRUE(wide && !wide->isPlaceholder());
    EXPECT_EQ(wide->texture()->width(), 200);
    EXPECT_EQ(wide->pixelSize(), engine::Vec2(200, 100));
    // The record counts reference pixels, so 200 / 50 is still 4 units although the file has half
    // the pixels of the 2x one.
    EXPECT_EQ(wide->worldSize(), engine::Vec2(4, 2));
}

TEST(ArtScale, OneXWhileAReferencePixelIsDrawnAtMostAQuarterLarger) {
    const engine::Vec2 reference{1920, 1080};
    // The rows agree with holding the smaller of width/1920 and height/1080 against 1.25.
    // 2400x1350 is exactly 1.25 and stays at 1x, 2560x1440 is 1.33 and takes 2x, while 2560x1080
    // is held to 1x by its height ratio of 1.
    const struct {
        int width, height, scale;
    } cases[] = {{1280, 720, 1},  {1920, 1080, 1}, {800, 1080, 1},  {2532, 1170, 1}, {1170, 2532, 1},
                 {2400, 1350, 1}, {2560, 1080, 1}, {2560, 1440, 2}, {2048, 1536, 1}, {2732, 2048, 2}, {3840, 2160, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(Sprite::ArtScaleFor(c.width, c.height, reference), c.scale) << c.width << "x" << c.height;
}

TEST_F(SpriteAssetTest, MissingOrBrokenArtShowsThePlaceholderAfterOneErrorLine) {
    for (const char* path : {"pics/missing", "pics/broken"}) {
        // Cleared on each pass, so the count below belongs to this path alone.
        errors.clear();
        auto s = Resources::Load<Sprite>(path);
        auto again = Resources::Load<Sprite>(path);
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->isPlaceholder());
        // The placeholder is kept like a loaded sprite: the second load gives back the same object
        // and adds no second error line.
        EXPECT_EQ(again, s);
        ASSERT_EQ(errors.size(), 1u) << path;
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
    }
}

TEST_F(SpriteAssetTest, AMalformedImportRecordFallsBackToTheDefaults) {
    auto s = Resources::Load<Sprite>("pics/bad_record");
    // The picture itself is good, so a bad record costs its settings and an error line, not the
    // sprite.
    ASSERT_TRUE(s && !s->isPlaceholder());
    EXPECT_EQ(s->pivot(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(errors.empty());
}

TEST_F(SpriteAssetTest, ASceneSpellsTheSpriteAsItsArtPathAndThePlaceholderIsDrawn) {
    auto roots = Build(std::string("[") + kCamera + R"(,
        {"name": "S", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "pics/wide"}}]},
        {"name": "M", "transform": {"position": [-5, 0, 0]},
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": "pics/missing"}}]}])");
    auto* r = roots[1]->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(r->sprite);
    EXPECT_EQ(Resources::PathOf(r->sprite.get()), "pics/wide");
    // The placeholder: a magenta checker of quarter-unit cells, one unit wide, around the object.
    auto at = [&](float wx, float wy) {
        // ScreenOf counts y up from the bottom and PixelAt counts rows down from the top, hence
        // the flip: 368 becomes row 352.
        engine::Vec2 p = ScreenOf(wx, wy);
        return PixelAt(static_cast<int>(p.x), kHeight - static_cast<int>(p.y));
    };
    // Offsets of 0.125 hit the middle of a quarter-unit cell, away from its edges. The two points
    // are neighbours in one row, so one is magenta and the other dark.
    EXPECT_TRUE(Near(at(-5.125f, 0.125f), {1, 0, 1}));
    EXPECT_TRUE(Near(at(-5.375f, 0.125f), {40 / 255.0f, 0, 40 / 255.0f}));
}

TEST_F(SpriteAssetTest, APictureCutShortShowsMagentaAtItsSizeAfterOneErrorLine) {
    std::ifstream whole(root / "art/2x/pics/plain.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    // Half of the file still holds the header with the size, but not the whole picture. The stream
    // is a temporary, so the file is closed before it is loaded.
    std::ofstream(root / "art/2x/pics/cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    auto plain = Resources::Load<Sprite>("pics/plain");
    auto cut = Resources::Load<Sprite>("pics/cut");
    ASSERT_TRUE(plain && cut && !cut->isPlaceholder());
    EXPECT_EQ(cut->texture()->width(), 64);  // from the header
    EXPECT_EQ(plain->texture()->pixels().rgba[0], 200);
    // Nothing has been reported yet, because the damage shows only when the pixels of the cut
    // picture are asked for.
    EXPECT_TRUE(errors.empty());
    const engine::ImagePixels& shown = cut->texture()->pixels();
    ASSERT_EQ(shown.rgba.size(), 64u * 32 * 4);
    EXPECT_EQ(shown.rgba[0], 255);
    EXPECT_EQ(shown.rgba[1], 0);
    // Asking a second time must not log again, which the count of one below checks.
    cut->texture()->pixels();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("pics/cut"), std::string::npos) << errors[0];
}

// A loader that builds scenes named "<name>" from `scenes`, for scene changes over art.
struct SceneArtTest : SpriteAssetTest {
    // The loader looks names up here at load time, so a test can add a scene before loading it; a
    // name without an entry makes at() throw.
    std::map<std::string, std::string> scenes = {
        {"Wide", R"([{"name": "S", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "pics/wide"}}]}])"},
        {"AlsoWide", R"([{"name": "T", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "pics/wide"}}]}])"},
        {"Plain", R"([{"name": "U", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "pics/plain"}}]}])"}};
    SceneArtTest() {
        engine.scenes().SetLoader([this](engine::Scene& scene, std::string_view name) {
            engine::SceneLoader::Build(engine::Json::parse(scenes.at(std::string(name))), "test.json", &scene, nullptr);
            return true;
        });
        engine.scenes().SetBuildList({"Test", "Wide", "AlsoWide", "Plain"});
    }
};

TEST_F(SceneArtTest, PicturesNoLoadedSceneUsesAreReleasedAndSharedOnesStay) {
    engine.scenes().LoadScene("Wide");
    // A weak pointer, because a shared one held by the test would itself keep the picture alive
    // and hide a release.
    std::weak_ptr<Sprite> wide = Resources::Load<Sprite>("pics/wide");
    engine.scenes().LoadScene("AlsoWide");  // replaces Wide and uses the same picture
    EXPECT_FALSE(wide.expired());
    EXPECT_EQ(Resources::Load<Sprite>("pics/wide"), wide.lock());

    engine::Scene* plain = engine.scenes().LoadScene("Plain", engine::LoadSceneMode::Additive);
    std::weak_ptr<Sprite> plainSprite = Resources::Load<Sprite>("pics/plain");
    engine.scenes().LoadScene("Wide", engine::LoadSceneMode::Additive);
    EXPECT_TRUE(engine.scenes().UnloadScene(plain));
    // Unloading the one scene that used this picture frees it at once, without a further load.
    EXPECT_TRUE(plainSprite.expired());
    EXPECT_FALSE(wide.expired());  // the other scenes still draw it
}

// Where the package has no 1x file (the browser's holds the 2x art only), the 2x one is halved
// as it is decoded, on the workers while a scene loads or at once: the same size in the world, a
// quarter of the pixels.
TEST_F(SceneArtTest, WithoutTheOneXFileTheTwoXOneIsHalved) {
    std::vector<std::uint8_t> bytes;
    // Red rises by 10 from pixel to pixel, so a halving that mixed up its neighbours would give
    // different bytes.
    for (int i = 0; i < 15; ++i) bytes.insert(bytes.end(), {static_cast<std::uint8_t>(i * 10), 50, 90, 255});
    const engine::ImagePixels image{5, 3, bytes};
    // The expected bytes come from the engine's own Downsample, so this test checks that both ways
    // of loading use it, not its arithmetic.
    const engine::ImagePixels expected = engine::Downsample(image);
    std::string error;
    ASSERT_TRUE(engine::WritePngFile(root / "art/2x/pics/odd.png", image, error)) << error;
    scenes["Odd"] = R"([{"name": "O", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "pics/odd"}}]}])";
    engine.scenes().SetBuildList({"Test", "Odd"});
    Sprite::SetArtScale(1);
    engine::Scene* scene = engine.scenes().LoadScene("Odd");
    ASSERT_TRUE(scene);
    std::shared_ptr<Sprite> inScene = scene->roots().at(0)->GetComponent<engine::SpriteRenderer>()->sprite;
    // Without this the next load could hand back the scene's sprite, and the immediate path would
    // go untested. The scene's sprite survives through `inScene`.
    Resources::ClearCache();
    std::shared_ptr<Sprite> atOnce = Resources::Load<Sprite>("pics/odd");
    for (const auto& odd : {inScene, atOnce}) {
        ASSERT_TRUE(odd && !odd->isPlaceholder());
        const engine::ImagePixels& halved = odd->texture()->pixels();
        // Sizes round up: 5 columns become 3 and 3 rows become 2.
        ASSERT_EQ(halved.width, 3);  // an odd last column and row count twice
        ASSERT_EQ(halved.height, 2);
        EXPECT_TRUE(std::equal(halved.rgba.data(), halved.rgba.data() + halved.rgba.size(), expected.rgba.data()));
        EXPECT_EQ(odd->pixelSize(), engine::Vec2(3, 2));
    }
    auto wide = Resources::Load<Sprite>("pics/wide");
    EXPECT_EQ(wide->texture()->width(), 200);
    EXPECT_EQ(wide->worldSize(), engine::Vec2(4, 2));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PresentationFixture, APictureStillDecodingIsLeftOutOfTheFrameUntilItsPixelsCome) {
    // The pixels are delivered further down by this same thread, so a frame that waited for them
    // would never finish.
    engine::LoadWorkers::SetFramesWait(false);
    std::promise<engine::DecodedPicture> decoding;
    auto texture = std::make_shared<engine::Texture>(40, 40, decoding.get_future(), "late");
    auto roots = Build(std::string("[") + kCamera + R"(, {"name": "S", "components": [{"type": "SpriteRenderer"}]}])");
    roots[1]->GetComponent<engine::SpriteRenderer>()->sprite = std::make_shared<Sprite>(texture);
    // Draws explicitly on each call, since PixelAt alone would return the first frame again.
    auto centre = [&] {
        Draw();
        return PixelAt(kWidth / 2, kHeight / 2);
    };
    EXPECT_FALSE(texture->ready());
    EXPECT_TRUE(Near(centre(), {0, 0, 0}));
    // A 20x20 solid sprite holds 40x40 pixels, the size the texture was announced with.
    decoding.set_value({SolidSprite(20, 20)->texture()->pixels(), ""});
    EXPECT_TRUE(Near(centre(), {1, 1, 1}));
    // This setting is static too, so it must be turned on again for later tests.
    engine::LoadWorkers::SetFramesWait(true);
}

}  // namespace
}  // namespace testing_present
