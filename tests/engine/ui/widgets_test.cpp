// Buttons, toggles and sliders driven by a scripted pointer.
#include "engine/core/transform.h"
#include "engine/render/presentation_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace testing_present {
namespace {

using engine::Vec2;

// Canvas at 1280x720 (scale 2/3). Button at canvas (-300, 0), toggle at (0, 0), slider 600 wide at (0, -300).
constexpr const char* kWidgets = R"([{"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Button", "transform": {"type": "RectTransform", "anchoredPosition": [-300, 0], "sizeDelta": [150, 150]},
     "components": [{"id": 1, "type": "Image"}, {"type": "Button", "fields": {"targetGraphic": 1, "fadeDuration": 0}}]},
    {"name": "Toggle", "transform": {"type": "RectTransform", "sizeDelta": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Toggle", "fields": {"isOn": false, "graphic": 2}}],
     "children": [{"name": "Check", "transform": {"type": "RectTransform"}, "components": [{"id": 2, "type": "Image", "fields": {"raycastTarget": false}}]}]},
    {"name": "Slider", "transform": {"type": "RectTransform", "anchoredPosition": [0, -300], "sizeDelta": [600, 40]},
     "components": [{"type": "Image"}, {"type": "Slider", "fields": {"minValue": 10, "maxValue": 20, "value": 12, "handleRect": 3}}],
     "children": [{"name": "Area", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                   "children": [{"id": 3, "name": "Handle", "transform": {"type": "RectTransform", "sizeDelta": [60, 60]},
                                 "components": [{"type": "Image"}]}]}]}]}])";

// Widgets are looked up by their path from the root. The numeric ids in the scene text tie a
// button, toggle or slider to the graphic or handle it drives.
struct WidgetsTest : PresentationFixture {
    engine::Button* button = nullptr;
    engine::Toggle* toggle = nullptr;
    engine::Slider* slider = nullptr;
    WidgetsTest() {
        Build(kWidgets);
        button = engine::GameObject::Find("Canvas/Button")->GetComponent<engine::Button>();
        toggle = engine::GameObject::Find("Canvas/Toggle")->GetComponent<engine::Toggle>();
        slider = engine::GameObject::Find("Canvas/Slider")->GetComponent<engine::Slider>();
    }
    // Converts canvas units measured from the screen centre to pixels: the button at (-300, 0)
    // becomes (640 - 200, 360) = (440, 360).
    static Vec2 Canvas(float x, float y) { return {640 + x * 2 / 3.0f, 360 + y * 2 / 3.0f}; }
    // A frame runs between press and release so that the UI handles them as two separate steps.
    void Tap(Vec2 p) {
        pointer->Press(p);
        Frame();
        pointer->Release();
        Frame();
    }
};

TEST_F(WidgetsTest, AButtonClicksWhenInteractableAndTintsWhilePressed) {
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    pointer->Press(Canvas(-300, 0));
    // The scene sets fadeDuration to 0, so the pressed tint can be compared exactly without
    // waiting for a fade.
    Frame(2);
    EXPECT_EQ(button->targetGraphic->tint(), button->pressedColor);
    pointer->Release();
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->targetGraphic->tint(), button->normalColor);

    // The group sits on the canvas object, the button's parent, so this checks that a button is
    // disabled from above while its own interactable flag is still true.
    auto* group = button->gameObject()->parent()->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    Tap(Canvas(-300, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->targetGraphic->tint(), button->disabledColor);
    // The two switches are tested one at a time: the group is enabled again before the button's
    // own flag is turned off.
    group->interactable = true;
    button->interactable = false;
    Tap(Canvas(-300, 0));
    EXPECT_EQ(clicks, 1);
    button->interactable = true;
    // Released away from the button: no click.
    pointer->Press(Canvas(-300, 0));
    // The press has to be handled over the button before the pointer leaves. The release point is
    // 300 units to the left, well past the button's half width of 75.
    Frame();
    pointer->MoveTo(Canvas(-600, 0));
    pointer->Release();
    Frame();
    EXPECT_EQ(clicks, 1);
}

// Taps and SetIsOn both notify listeners, while SetIsOnWithoutNotify changes the state silently.
// Two taps record true and false, SetIsOn(true) adds a third value, and the count then stays at 3.
TEST_F(WidgetsTest, AToggleFlipsOnClickAndShowsItsGraphic) {
    std::vector<bool> values;
    toggle->onValueChanged.AddListener([&](bool v) { values.push_back(v); });
    // The scene starts with isOn false, so the check mark's graphic is already disabled before a
    // click.
    EXPECT_FALSE(toggle->graphic->enabled());
    Tap(Canvas(0, 0));
    Tap(Canvas(0, 0));
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    toggle->SetIsOn(true);
    EXPECT_TRUE(toggle->graphic->enabled());
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(values.size(), 3u);
}

TEST_F(WidgetsTest, ASliderFollowsThePointerWithinItsRangeAndMovesItsHandle) {
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // The handle's anchor follows the value's place in the range: (12 - 10) / (20 - 10) = 0.2.
    EXPECT_NEAR(slider->handleRect->anchorMin().x, 0.2f, 1e-5f);
    pointer->Press(Canvas(-150, -300));  // a quarter along
    Frame();
    // The slider spans -300 to 300 units, so -150 is a quarter along: 10 + 0.25 * 10 = 12.5.
    EXPECT_NEAR(slider->value(), 12.5f, 1e-3f);
    pointer->MoveTo(Canvas(900, -300));  // dragged past the end
    Frame();
    // The pointer is 600 units beyond the slider's right end, yet the drag continues and the value
    // stops at maxValue.
    EXPECT_NEAR(slider->value(), 20, 1e-4f);
    EXPECT_NEAR(slider->handleRect->anchorMax().x, 1, 1e-5f);
    pointer->Release();
    Frame();
    slider->wholeNumbers = true;
    // With wholeNumbers set, 13.4 is rounded to 13 before it is stored and reported.
    slider->SetValue(13.4f);
    EXPECT_EQ(slider->value(), 13);
    // Listeners receive the final, clamped or rounded values, and the release adds no entry of its
    // own.
    EXPECT_EQ(values, (std::vector<float>{12.5f, 20, 13}));
}

}  // namespace
}  // namespace testing_present
