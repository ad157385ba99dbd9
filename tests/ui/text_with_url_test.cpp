// The privacy screen's linked text: a click opens the parental gate, and only its right answer
// opens the link under the click (anywhere on a label that holds one link); without a PanelManager
// the label brings one gate of its own and reuses it.
#include "engine/core/log.h"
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

TEST_F(LinkedTextTest, WithoutAPanelManagerTheClicksShareOneGateThatShowsTheSumItDrew) {
    engine::Destroy(panels->gameObject());
    Frame();
    ASSERT_FALSE(shell::PanelManager::Instance);
    std::vector<std::string> drawn;
    struct RestoreSink {
        engine::Log::Sink saved;
        ~RestoreSink() { engine::Log::SetSink(std::move(saved)); }
    } restore{engine::Log::SetSink([&](engine::LogLevel, std::string_view m) {
        const std::string_view prefix = "Parental gate: ";  // the line of each sum drawn
        if (m.substr(0, prefix.size()) == prefix && m.back() == '=') drawn.emplace_back(m.substr(prefix.size()));
    })};
    ui::UICaptchaPopup* shared = nullptr;
    for (int click = 0; click < 3; ++click) {
        drawn.clear();
        ClickLink();
        auto gates = engine::GameObject::FindObjectsOfType<ui::UICaptchaPopup>();
        ASSERT_EQ(gates.size(), 1u) << "click " << click;
        if (!shared) shared = gates[0];
        ASSERT_EQ(gates[0], shared);
        EXPECT_EQ(shared->transform()->parent(), linked->transform()->parent());
        EXPECT_TRUE(shared->gameObject()->activeSelf());
        ASSERT_EQ(drawn.size(), 1u) << "click " << click;
        EXPECT_EQ(shared->equation->GetText(), drawn[0]);
        shared->SetEquationAnswer(std::to_string(shared->expectedValue + 1));
        Seconds(shared->wrongAnswerReactAnimation->duration + 0.1);
        ASSERT_FALSE(shared->gameObject()->activeSelf());
    }
    ClickLink();
    shared->SetEquationAnswer(std::to_string(shared->expectedValue));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/privacy"});
}

}  // namespace
}  // namespace testing_ui
