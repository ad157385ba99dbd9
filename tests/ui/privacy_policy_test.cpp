// The privacy policy: its link on the privacy screen and in the settings opens the parental gate,
// and only the right answer shows the policy's page inside the game (nothing opens outside);
// without a PanelManager the link brings one gate of its own and reuses it. The page's last line
// links to the policy's outside address when the build names one, through the gate as well
// (anywhere on the line, a label holding one link), and stays hidden otherwise.
#include "engine/core/log.h"
#include "engine/core/project.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/text.h"
#include "screens_world.h"
#include "shell/ui_privacy_policy_screen.h"
#include "ui/privacy_policy_link.h"
#include "ui/text_with_url.h"
#include "ui/ui_privacy_policy_page.h"

namespace testing_ui {
namespace {

constexpr const char* kOnline = "https://tinyteeth.example/privacy";

struct PrivacyPolicyTest : ScreensWorld {
    engine::GameObject* startCanvas = nullptr;
    engine::GameObject* privacy = nullptr;
    ui::PrivacyPolicyLink* link = nullptr;
    std::string savedAddress = engine::ProjectSettings::Current().privacyPolicyUrl;

    PrivacyPolicyTest() {
        auto canvas = Build(R"([{"name": "StartCanvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}]}])");
        startCanvas = canvas[0];
        privacy = engine::Instantiate("UiPrivacyPolicyScreen", startCanvas->transform());
        Frame();
        link = privacy->transform()->Find("SafeArea/Panel/Link")->gameObject()->GetComponent<ui::PrivacyPolicyLink>();
    }
    ~PrivacyPolicyTest() override { engine::ProjectSettings::Current().privacyPolicyUrl = savedAddress; }

    static void Click(engine::Behaviour& target, engine::Vec2 at = {}) {
        engine::PointerEvent e;
        e.screenPosition = at;
        target.OnClick(e);
    }
    static ui::UIPrivacyPolicyPage* Page() { return engine::GameObject::FindObjectOfType<ui::UIPrivacyPolicyPage>(); }
    // A page shown from the privacy screen's link, with the build's outside address set to `address`.
    ui::UIPrivacyPolicyPage* OpenPage(const std::string& address) {
        engine::ProjectSettings::Current().privacyPolicyUrl = address;
        Click(*link);
        Answer(gate->expectedValue);
        Frame();
        return Page();
    }
};

TEST_F(PrivacyPolicyTest, ThePolicyOpensInTheGameOnlyAfterTheRightAnswer) {
    ASSERT_TRUE(link && link->GetComponent<engine::Text>()->raycastTarget);
    Click(*link);
    ASSERT_TRUE(gate->gameObject()->activeSelf());
    Answer(WrongAnswer());
    Seconds(1);
    EXPECT_EQ(Page(), nullptr);

    ui::UIPrivacyPolicyPage* page = OpenPage("");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(opened.empty()) << "nothing leaves the game";
    // Over the whole screen the privacy screen is on, drawn last.
    EXPECT_EQ(page->transform()->parent(), startCanvas->transform());
    EXPECT_EQ(startCanvas->transform()->GetChild(startCanvas->transform()->childCount() - 1), page->transform());
    auto* body = page->transform()->Find("SafeArea/Panel/Body")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(body->text, localization.Get("privacy/policy"));

    page->closeButton->Press();
    Frame();
    EXPECT_EQ(Page(), nullptr);
    EXPECT_NE(engine::GameObject::FindObjectOfType<shell::UiPrivacyPolicyScreen>(), nullptr) << "the screen stays";
}

TEST_F(PrivacyPolicyTest, TheSettingsPanelOpensItThroughTheGateToo) {
    settings->SetActive(true);
    auto* fromSettings = InSettings<ui::PrivacyPolicyLink>("SafeArea/Panel/PrivacyLink");
    ASSERT_NE(fromSettings, nullptr);
    Click(*fromSettings);
    EXPECT_EQ(Page(), nullptr);
    Answer(gate->expectedValue);
    Frame();
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->transform()->parent(), panels->transform()) << "over the settings, on the panel canvas";
}

TEST_F(PrivacyPolicyTest, WithoutAnOutsideAddressThePageHasNoOnlineLine) {
    for (const char* address : {"", "http://tinyteeth.example/privacy", "https://x.example/\"><link=\"https://evil"}) {
        ui::UIPrivacyPolicyPage* page = OpenPage(address);
        ASSERT_NE(page, nullptr) << address;
        EXPECT_FALSE(page->onlineLink->gameObject()->activeSelf()) << address;
        page->Close();
        Seconds(1);  // the gate's right-answer reaction ends
    }
}

TEST_F(PrivacyPolicyTest, TheOutsideAddressOpensOnlyAfterTheRightAnswerWhereverTheLineIsTapped) {
    ui::UIPrivacyPolicyPage* page = OpenPage(kOnline);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->onlineLink->gameObject()->activeSelf());
    EXPECT_EQ(page->onlineLink->text,
              localization.Get("privacy/online") + " <link=\"" + kOnline + "\"><u>" + kOnline + "</u></link>");
    auto* online = page->onlineLink->GetComponent<ui::TextWithUrl>();
    engine::CanvasSystem::Get().UpdateLayout();
    const auto& links = page->onlineLink->links();
    ASSERT_EQ(links.size(), 1u);
    const engine::Vec2 centre = links[0].boxes[0].center();
    const engine::Vec3 onWords = online->transform()->localToWorldMatrix().MultiplyPoint({centre.x, centre.y, 0});
    Click(*online, onWords.xy());
    Answer(WrongAnswer());
    Seconds(1);
    EXPECT_TRUE(opened.empty());

    Click(*online, {onWords.x, onWords.y - 20});  // a little off the words: the probe still finds them
    Answer(gate->expectedValue);
    EXPECT_EQ(opened, std::vector<std::string>{kOnline});

    // Off every word (the label's corner), the line's one link is still what opens.
    const engine::Rect r = page->onlineLink->rect();
    const engine::Vec3 corner = online->transform()->TransformPoint({r.x + 2, r.y + 2, 0});
    ASSERT_EQ(page->onlineLink->FindLinkAt(corner.xy()), "");
    Seconds(1);
    Click(*online, corner.xy());
    Answer(gate->expectedValue);
    EXPECT_EQ(opened, (std::vector<std::string>{kOnline, kOnline}));
}

TEST_F(PrivacyPolicyTest, WithoutAPanelManagerTheClicksShareOneGateThatShowsTheSumItDrew) {
    engine::Destroy(panels->gameObject());
    Frame();
    ASSERT_FALSE(shell::PanelManager::Instance());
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
        Click(*link);
        auto gates = engine::GameObject::FindObjectsOfType<ui::UICaptchaPopup>();
        ASSERT_EQ(gates.size(), 1u) << "click " << click;
        if (!shared) shared = gates[0];
        ASSERT_EQ(gates[0], shared);
        EXPECT_EQ(shared->transform()->parent(), link->transform()->parent());
        EXPECT_TRUE(shared->gameObject()->activeSelf());
        ASSERT_EQ(drawn.size(), 1u) << "click " << click;
        EXPECT_EQ(shared->equation->GetText(), drawn[0]);
        shared->SetEquationAnswer(std::to_string(shared->expectedValue + 1));
        Seconds(shared->wrongAnswerReactAnimation->duration + 0.1);
        ASSERT_FALSE(shared->gameObject()->activeSelf());
        EXPECT_EQ(Page(), nullptr);
    }
    Click(*link);
    shared->SetEquationAnswer(std::to_string(shared->expectedValue));
    Frame();
    EXPECT_NE(Page(), nullptr);
}

}  // namespace
}  // namespace testing_ui
