// The privacy screen's linked text: a click opens the parental gate, and only its right answer
// opens the link under the click (anywhere on a label that holds one link); without a PanelManager
// the click brings its own gate.
#include "engine/ui/canvas_system.h"
#include "engine/ui/text.h"
#include "screens_world.h"
#include "ui/text_with_url.h"

namespace testing_ui {
namespace {

struct LinkedTextTest : ScreensWorld {
    engine::GameObject* privacy = nullptr;
    ui::TextWithUrl* linked = nullptr;
    LinkedTextTest() {
        auto canvas = Build(R"([{"name": "StartCanvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}]}])");
        privacy = engine::Instantiate("UiPrivacyPolicyScreen", canvas[0]->transform());
        Frame();
        linked = privacy->transform()->Find("SafeArea/Panel/Link")->gameObject()->GetComponent<ui::TextWithUrl>();
    }
    // Clicks the label `dy` pixels below the middle of its first link.
    void ClickLink(float dy = 0) {
        engine::CanvasSystem::Get().UpdateLayout();
        const auto& links = linked->text->links();
        ASSERT_FALSE(links.empty());
        engine::Vec2 centre = links[0].boxes[0].center();
        engine::Vec3 screen = linked->transform()->localToWorldMatrix().MultiplyPoint({centre.x, centre.y, 0});
        engine::PointerEvent e;
        e.screenPosition = {screen.x, screen.y - dy};
        linked->OnClick(e);
    }
};

TEST_F(LinkedTextTest, TheLinkOpensOnlyAfterTheRightAnswer) {
    ASSERT_TRUE(linked && linked->text->raycastTarget);
    ClickLink();
    ASSERT_TRUE(gate->gameObject()->activeSelf());
    Answer(WrongAnswer());
    Seconds(1);
    EXPECT_TRUE(opened.empty());

    ClickLink(20);  // a little off the words: the probe along the vertical line still finds them
    Answer(gate->expectedValue);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/privacy"});
}

TEST_F(LinkedTextTest, TheWholeLabelOfASingleLinkIsItsTouchTarget) {
    engine::CanvasSystem::Get().UpdateLayout();
    const engine::Rect r = linked->text->rect();
    const engine::Vec3 corner = linked->transform()->TransformPoint({r.x + 10, r.y + 10, 0});
    ASSERT_EQ(linked->text->FindLinkAt(corner.xy()), "");  // off the words
    engine::PointerEvent e;
    e.screenPosition = corner.xy();
    linked->OnClick(e);
    Answer(gate->expectedValue);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/privacy"});
}

TEST_F(LinkedTextTest, WithoutAPanelManagerEachClickMakesItsOwnGate) {
    engine::Destroy(panels->gameObject());
    Frame();
    ASSERT_FALSE(shell::PanelManager::Instance);
    ClickLink();
    auto gates = engine::GameObject::FindObjectsOfType<ui::UICaptchaPopup>();
    ASSERT_EQ(gates.size(), 1u);
    EXPECT_EQ(gates[0]->transform()->parent(), linked->transform()->parent());
    gates[0]->SetEquationAnswer(std::to_string(gates[0]->expectedValue));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/privacy"});
}

}  // namespace
}  // namespace testing_ui
