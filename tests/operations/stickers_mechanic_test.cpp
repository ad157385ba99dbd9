/*
 * Puts stickers from a tray onto two teeth, erases them again, and checks which pieces are used
 * up, how a fang tooth differs and when the operation ends. Decorating a bare tooth or erasing a
 * decorated one uses the piece, and a fresh copy takes its tray slot; a touch that changes nothing
 * leaves the piece as it was. The end depends on every tooth having carried a sticker once, not on
 * what the teeth wear when it comes. Each test first calls Make() to choose a patient with or
 * without fangs, because the operation does not exist before that.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/collider.h"
#include "mouth_fixture.h"
#include "operations/stickers_mechanic.h"

namespace {

using operations::Stickers;
using operations::StickersMechanic;
using operations::StickersTarget;
using operations::StickersType;

// Targets on teeth 0 and 1; tooth 1 is listed as a fang. The gem design has no fang picture.
std::string Target(int id, const char* name, int tooth) {
    // The StickersTarget has the object's id plus one and the sticker child plus two, so T0 uses
    // 10 to 12. The child starts fully transparent, and its layer "Teeth" and order 7 are unusual
    // on purpose: the fang test looks for them on the tooth's own fang picture.
    return fmt::format(
        R"({{"id": {0}, "name": "{1}", "transform": {{"position": [{2}, 0, 0]}},
            "components": [{{"id": {3}, "type": "StickersTarget", "fields": {{"relatedToothIndex": {4},
                "colorSticker": {{"common": "treatment/sticker_color", "fang": "treatment/sticker_color_fang"}},
                "gemSticker": {{"common": "treatment/sticker_gem"}}}}}}],
            "children": [{{"id": {5}, "name": "Sticker", "components": [{{"type": "SpriteRenderer",
                "fields": {{"color": [1, 1, 1, 0], "sortingLayerName": "Teeth", "sortingOrder": 7}}}}]}}]}})",
        id, name, -3 + 2 * tooth, id + 1, tooth, id + 2);
}

// The fang list holds component ids: 21 is the StickersTarget of T1.
std::string TargetsJson() {
    return R"({"id": 1, "name": "StickersTargets", "components": [{"type": "StickersRoot", "fields": {"fangs": [21]}}],
               "children": [)" + Target(10, "T0", 0) + ", " + Target(20, "T1", 1) + "]}";
}

// The tray is part of the tool; the tool's own collider is switched off at start.
std::string OperationJson() {
    return R"({"id": 3, "type": "StickersMechanic", "fields": {)" + testing_office::ToolFixture::BaseFields() +
           R"(, "deviations": [0.4, 0.4], "stickersRoot": 400, "stickers": [403, 406],
              "onEndMechanic": [{"target": 90, "type": "Recorder", "method": "Mark", "argument": "end"}]}})";
}

// The tray holds one design with an outline and, a unit to the right, the eraser, which is simply
// a piece of type Empty and has no outline.
std::string Extra() {
    return R"(, {"id": 400, "name": "StickersRoot", "transform": {"position": [6, -3, 0]}, "children": [
          {"id": 401, "name": "Color", "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D"},
             {"id": 403, "type": "Stickers", "fields": {"stickersType": "Color", "outline": 409}}],
           "children": [{"id": 409, "name": "Outline"}]},
          {"id": 404, "name": "Eraser", "transform": {"position": [1, 0, 0]}, "components": [{"type": "SpriteRenderer"},
             {"type": "BoxCollider2D"}, {"id": 406, "type": "Stickers", "fields": {"stickersType": "Empty"}}]}]},
        {"id": 90, "name": "Driver", "components": [{"id": 91, "type": "Recorder", "fields": {"label": "driver"}}]})";
}

struct StickersFixture : testing_operations::MouthFixture {
    StickersMechanic* op = nullptr;
    std::shared_ptr<std::vector<float>> progress = std::make_shared<std::vector<float>>();

    // Not done in the constructor, so that each test can choose the patient. Nothing else here may
    // be used earlier, as the other helpers read the operation or its targets.
    void Make(bool fangs) {
        op = MakeOperation<StickersMechanic>(OperationJson(), Extra(), &StickersMechanic::stickersTargetsTemplate,
                                             TargetsJson().c_str(), fangs);
        op->OnMechanicProgress.Subscribe([p = progress](float v) { p->push_back(v); });
    }
    StickersTarget* T(const char* name) const {
        for (auto* t : engine::GameObject::FindObjectsOfType<StickersTarget>(true))
            if (t->name() == name) return t;
        return nullptr;
    }
    Stickers* Piece(int index) const { return op->stickers.at(index).Get(); }
    // Holds piece `index` over a target for a frame, then takes it away again.
    void Touch(int index, const char* target) {
        // The pointer is remembered because the slot may hold another piece after the frame. If it
        // does, the touched one was used up and must not be moved any more. If not, it goes back
        // home, or it would act on the tooth again in later frames.
        Stickers* piece = Piece(index);
        const engine::Vec3 home = piece->transform()->position();
        Put(piece, T(target)->WorldPosition());
        Frame();
        if (Piece(index) == piece) Put(piece, home);
    }
    int Ends() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "driver:end")); }
    // Pictures are compared by resource path, so a failure names the wrong picture.
    static std::string PathOf(const engine::SpriteRenderer* r) { return engine::Resources::PathOf(r->sprite.get()); }
};

TEST_F(StickersFixture, ADesignDecoratesABareToothAndIsReplacedWhileTheEraserBaresItAgain) {
    Make(false);
    EXPECT_FALSE(op->GetComponent<engine::BoxCollider2D>()->enabled());
    // T1 is on the fang list, but the list alone does not make it a fang tooth: the patient must
    // have fangs as well.
    EXPECT_FALSE(T("T1")->isFangTooth);  // no fangs on this patient
    EXPECT_FALSE(ToothAt(0)->isToothProgressBarActive);

    Stickers* color = Piece(0);
    Touch(0, "T1");
    EXPECT_TRUE(T("T1")->isTargetUsed);
    EXPECT_EQ(PathOf(T("T1")->stickerObj.Get()), "treatment/sticker_color");
    EXPECT_FLOAT_EQ(T("T1")->stickerObj->color.a, 1);
    EXPECT_NE(Piece(0), color);  // a fresh copy waits in the tray
    EXPECT_EQ(Piece(0)->stickersType, StickersType::Color);

    // Not used up: the eraser over a bare tooth, a design over a decorated one.
    Stickers* eraser = Piece(1);
    Touch(1, "T0");
    EXPECT_EQ(Piece(1), eraser);
    EXPECT_FALSE(T("T0")->isTargetUsed);
    // Read again, since the first piece was used up on T1. This copy meets the sticker of its own
    // design there and stays in the tray.
    Stickers* design = Piece(0);
    Touch(0, "T1");
    EXPECT_EQ(Piece(0), design);

    // Only now does the eraser find something to remove. It is used up like a design, so its slot
    // holds a new copy afterwards.
    Touch(1, "T1");
    EXPECT_FALSE(T("T1")->isTargetUsed);
    EXPECT_FLOAT_EQ(T("T1")->stickerObj->color.a, 0);
    EXPECT_NE(Piece(1), eraser);
}

TEST_F(StickersFixture, AFangToothWearsTheFangShapeOnTheFangPictureAndKeepsItWhenErased) {
    Make(true);
    ASSERT_TRUE(T("T1")->isFangTooth);
    EXPECT_FALSE(T("T0")->isFangTooth);
    Touch(0, "T1");
    // A fang tooth shows the sticker on the tooth's own fang renderer and not on the target's
    // sticker child. The renderer takes over the child's layer and order, so that it is drawn at
    // the same depth.
    engine::SpriteRenderer* fang = ToothAt(1)->Fang();
    EXPECT_EQ(PathOf(fang), "treatment/sticker_color_fang");
    EXPECT_EQ(fang->sortingLayerName, "Teeth");
    EXPECT_EQ(fang->sortingOrder, 7);
    Touch(1, "T1");
    EXPECT_FALSE(T("T1")->isTargetUsed);
    // Erasing frees the target for another sticker but leaves the fang picture in place.
    EXPECT_EQ(PathOf(fang), "treatment/sticker_color_fang");

    // A design without a fang picture borrows another design's: never a blank fang.
    T("T1")->UpdateView(StickersType::Gem);
    EXPECT_EQ(PathOf(fang), "treatment/sticker_color_fang");
}

TEST_F(StickersFixture, EndsOnceTwoSecondsAfterEveryToothFirstCarriesAStickerWithProgressAtZero) {
    Make(false);
    Touch(0, "T0");
    // The second tooth completes the set and starts the two-second wait; the touches that follow
    // take only a frame each and fall inside it.
    Touch(0, "T1");
    Touch(1, "T0");  // erasing during the wait does not stop the end
    Touch(0, "T0");  // and decorating everything again does not end it twice
    Seconds(2.1);
    EXPECT_EQ(Ends(), 1);
    // Stickers report no advance: whatever was sent to the listener must be zero, and no positions
    // are offered as targets.
    for (float p : *progress) EXPECT_FLOAT_EQ(p, 0);
    EXPECT_TRUE(op->TargetPositions().empty());
}

TEST_F(StickersFixture, APieceLetGoOffTheTeethSlidesBackAndShowsItsTrayViewAgain) {
    Make(false);
    Stickers* color = Piece(0);
    const engine::Vec3 home = color->transform()->localPosition();
    // Picking the piece up hides its outline, which belongs to the tray view and returns once the
    // piece is back.
    PressAt(color->transform()->position());
    EXPECT_FALSE(color->outline->activeSelf());
    // Ends at a point away from the teeth, so the release finds no target and the piece has to
    // slide home.
    DragTo({0, -4, 0}, 10);
    Release();
    Seconds(0.15);
    EXPECT_EQ(color->transform()->localPosition(), home);
    EXPECT_TRUE(color->outline->activeSelf());
}

}  // namespace
