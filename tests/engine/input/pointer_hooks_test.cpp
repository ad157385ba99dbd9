// Pointer hooks: which object a press reaches (UI before the world, then world sorting and depth),
// and the press / drag / release / click sequence.
#include "engine/core/transform.h"
#include "engine/input/hook_recorder.h"
#include "engine/render/presentation_fixture.h"
#include "engine/ui/canvas_group.h"

namespace testing_present {

std::vector<std::string>* HookRecorder::journal = nullptr;
DENTIST_REGISTER_COMPONENT(HookRecorder)

namespace {

using engine::Vec2;

struct PointerHooksTest : PresentationFixture {
    std::vector<std::string> journal;
    PointerHooksTest() {
        HookRecorder::journal = &journal;
        // World: a box in the Default layer at z 0, a circle in Default at z -1 (nearer), a box in
        // Tools at z 2 (farther but a later layer), and a switched-off box on top of everything.
        // UI: a raycast target panel over the left half of the screen.
        Build(std::string("[") + kCamera + R"(,
            {"name": "Near", "transform": {"position": [3, 0, -1]}, "components": [
                {"type": "CircleCollider2D", "fields": {"radius": 1}}, {"type": "HookRecorder", "fields": {"label": "near"}}]},
            {"name": "Far", "transform": {"position": [3, 0, 0]}, "components": [
                {"type": "BoxCollider2D", "fields": {"size": [2, 2]}}, {"type": "HookRecorder", "fields": {"label": "far"}}]},
            {"name": "Tool", "transform": {"position": [6, 0, 2]}, "components": [
                {"type": "BoxCollider", "fields": {"size": [2, 2, 2]}},
                {"type": "SpriteRenderer", "fields": {"sortingLayerName": "Tools"}},
                {"type": "HookRecorder", "fields": {"label": "tool"}}]},
            {"name": "Low", "transform": {"position": [6, 0, -5]}, "components": [
                {"type": "BoxCollider2D", "fields": {"size": [2, 2]}}, {"type": "HookRecorder", "fields": {"label": "low"}}]},
            {"name": "Off", "transform": {"position": [6, 0, -9]}, "components": [
                {"type": "BoxCollider2D", "enabled": false, "fields": {"size": [2, 2]}},
                {"type": "HookRecorder", "fields": {"label": "off"}}]},
            {"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}], "children": [
                {"name": "Panel", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
                 "components": [{"type": "Image"}, {"type": "HookRecorder", "fields": {"label": "ui"}}],
                 "children": [{"name": "Label", "transform": {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                               "components": [{"type": "Image"}]}]}]},
            {"name": "Behind", "transform": {"position": [-3, 0, 0]}, "components": [
                {"type": "BoxCollider2D", "fields": {"size": [2, 2]}}, {"type": "HookRecorder", "fields": {"label": "behind"}}]}])");
    }
    ~PointerHooksTest() override { HookRecorder::journal = nullptr; }
    void Tap(Vec2 p) {
        pointer->Press(p);
        Frame();
        pointer->Release();
        Frame();
    }
};

TEST_F(PointerHooksTest, APressReachesTheTopmostThingUnderIt) {
    struct Case {
        float wx, wy;
        const char* who;
    } cases[] = {
        {3, 0, "near"},      // same layer: the nearer one
        {3.95f, 0.95f, "far"},  // only the box reaches the corner
        {6, 0, "tool"},      // a later sorting layer beats depth; the switched-off box is not hit
        {-3, 0, "ui"},       // the UI panel covers the world box behind it
        {-5, 3, "ui"},       // a child image without handlers sends the press to the panel
    };
    for (const Case& c : cases) {
        journal.clear();
        Tap(ScreenOf(c.wx, c.wy));
        EXPECT_EQ(journal, (std::vector<std::string>{std::string(c.who) + ":press", std::string(c.who) + ":release",
                                                     std::string(c.who) + ":click"}))
            << c.wx << "," << c.wy;
    }
    journal.clear();
    Tap(ScreenOf(0.5f, 4));  // nothing there
    EXPECT_TRUE(journal.empty());
}

TEST_F(PointerHooksTest, AGroupThatDoesNotBlockRaycastsLetsTheWorldHaveThePress) {
    auto* group = engine::GameObject::Find("Canvas/Panel")->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    Tap(ScreenOf(-3, 0));
    EXPECT_EQ(journal.front(), "behind:press");
}

TEST_F(PointerHooksTest, DragEveryHeldFrameAndClickOnlyWhenReleasedOverThePressedObject) {
    pointer->Press(ScreenOf(3, 0));
    Frame();
    pointer->MoveTo(ScreenOf(3.2f, 0));
    Frame(2);
    auto* near = engine::GameObject::Find("Near")->GetComponent<HookRecorder>();
    EXPECT_NEAR(near->last.worldPosition.x, 3.2f, 1e-3f);
    EXPECT_NEAR(near->last.worldPosition.z, -1, 1e-4f);  // on the pressed object's plane
    pointer->MoveTo(ScreenOf(0.5f, 4));
    pointer->Release();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"near:press", "near:drag", "near:drag", "near:release"}));
}

}  // namespace
}  // namespace testing_present
