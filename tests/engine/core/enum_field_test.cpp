// Enum fields in data: by name or by number, written by name.
#include "engine/core/core_fixture.h"
#include "engine/core/reflection_json.h"
#include "engine/ui/image.h"

using namespace engine;

namespace {

// Checks that enum fields survive the trip between JSON and C++, first on a plain struct and then
// on a component in a scene. Shape's Reflect names the fields, and the Serializer reads and writes
// them through it, counting errors in the read context. The gaps between these values matter: 1
// lies between named values and 200 above them, so both lack a name.
enum class Spaced : unsigned char { Zero = 0, Two = 2, Far = 100 };

struct Shape {
    Spaced spaced = Spaced::Zero;
    FillMethod fill = FillMethod::Horizontal;
    static void Reflect(TypeBuilder<Shape>& t) { t.Field("spaced", &Shape::spaced).Field("fill", &Shape::fill); }
};

// Shape holds no object references, so the writer needs no way to look them up.
struct NoLookups : WriteContext {
    Json WriteRef(const Object*) override { return nullptr; }
};

TEST(EnumFields, ReadByNameOrNumberAndWriteByName) {
    const struct {
        const char* data;
        Spaced spaced;
        FillMethod fill;
        std::size_t errors;
    } cases[] = {
        {R"({"spaced": "Far", "fill": "Radial360"})", Spaced::Far, FillMethod::Radial360, 0},
        {R"({"spaced": 2, "fill": 1})", Spaced::Two, FillMethod::Vertical, 0},
        {R"({"spaced": "far"})", Spaced::Zero, FillMethod::Horizontal, 1},      // names are case-sensitive
        {R"({"spaced": 1})", static_cast<Spaced>(1), FillMethod::Horizontal, 0},  // kept without a name
        {R"({"fill": "Radial360", "spaced": true})", Spaced::Zero, FillMethod::Radial360, 1},
    };
    // The bad rows are expected to fail, so the log is muted and the errors are counted through
    // the context instead.
    Log::Sink saved = Log::SetSink([](LogLevel, std::string_view) {});
    for (const auto& c : cases) {
        Shape shape;
        // A fresh context for each row starts the error count at zero, and a fresh Shape shows
        // that a rejected value leaves the default in place.
        StandaloneReadContext ctx;
        Serializer<Shape>::Read(shape, Json::parse(c.data), ctx);
        EXPECT_EQ(shape.spaced, c.spaced) << c.data;
        EXPECT_EQ(shape.fill, c.fill) << c.data;
        EXPECT_EQ(ctx.ErrorCount(), c.errors) << c.data;
    }
    Log::SetSink(std::move(saved));

    NoLookups writer;
    Shape shape{Spaced::Far, FillMethod::Radial360};
    // Fields come out in the order Reflect registers them, not alphabetically.
    EXPECT_EQ(Serializer<Shape>::Write(shape, writer).dump(), R"({"spaced":"Far","fill":"Radial360"})");
    for (int unnamed : {1, 200}) {  // no enumerator, or beyond the named range: a number
        shape.spaced = static_cast<Spaced>(unnamed);
        EXPECT_EQ(Serializer<Shape>::Write(shape, writer)["spaced"], unnamed);
    }
}

TEST(EnumFields, NamesAreTheEnumeratorsOwnSpelling) {
    EXPECT_EQ(EnumName(FillMethod::Radial360), "Radial360");
    EXPECT_EQ(EnumName(Spaced::Two), "Two");
    EXPECT_EQ(EnumName(static_cast<Spaced>(1)), "");
    // Where EnumName has no name to give, EnumToString falls back to the number as text.
    EXPECT_EQ(EnumToString(static_cast<Spaced>(1)), "1");
    EXPECT_EQ(EnumFromName<FillMethod>("Vertical"), FillMethod::Vertical);
    EXPECT_EQ(EnumFromName<FillMethod>(""), std::nullopt);
    // Only named values are listed; the gaps between 2 and 100 are skipped.
    EXPECT_EQ(EnumValues<Spaced>(), (std::vector<Spaced>{Spaced::Zero, Spaced::Two, Spaced::Far}));
}

struct SceneEnums : testing_core::EngineFixture {};

TEST_F(SceneEnums, AComponentsEnumFieldReadsByNameInASceneAndSurvivesACopy) {
    auto roots = Build(R"([{"name": "Ring", "transform": {"type": "RectTransform"},
        "components": [{"type": "Image", "fields": {"type": "Filled", "fillMethod": "Radial360"}}]}])");
    ASSERT_EQ(roots.size(), 1u);
    // `errors.front()` is evaluated only if the check fails, when the list has an entry.
    EXPECT_TRUE(errors.empty()) << errors.front();
    auto* image = roots[0]->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->fillMethod, FillMethod::Radial360);
    EXPECT_EQ(image->type, ImageType::Filled);
    // The copy must carry over the value read from the data, not the field's default.
    GameObject* copy = Instantiate(*roots[0]);
    EXPECT_EQ(copy->GetComponent<Image>()->fillMethod, FillMethod::Radial360);
}

}  // namespace
