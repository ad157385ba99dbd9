// Every label of the shipped grown-up screens and popups fits its box in every language the game
// offers: no word runs past the sides, no wrapped text past the bottom.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/ui/font_cache.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "screens_world.h"

namespace testing_ui {
namespace {

// Slack for the rounding of glyph metrics, in canvas units.
constexpr float kSlack = 1;

std::string PathOf(const engine::Transform* t) {
    std::string path = t->gameObject()->name();
    for (t = t->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

// What sticks out of the label's box, laid out as the label draws itself (one pixel per unit);
// empty when it fits.
std::string Overflow(const engine::Text& label) {
    const engine::Rect box = label.rect();
    TTF_Font* font = engine::FontCache::Get().Get(label.font, std::max(1, static_cast<int>(std::lround(label.fontSize))));
    if (!font || label.text.empty()) return {};
    const float column = static_cast<float>(static_cast<int>(label.alignment) % 3) * 0.5f;
    const engine::TextBlock block = engine::LayoutText(engine::ParseRichText(label.text, label.richText), font, box.width,
                                                       label.wordWrap, label.lineSpacing, column, label.color);
    std::string out;
    if (block.left < -kSlack || block.right > box.width + kSlack)
        out += " width " + std::to_string(block.right - block.left) + " > " + std::to_string(box.width);
    if (block.height > box.height + kSlack)
        out += " height " + std::to_string(block.height) + " > " + std::to_string(box.height);
    return out;
}

struct LabelFit : ScreensWorld {
    std::vector<engine::GameObject*> screens{settings, gate->gameObject()};
    LabelFit() {
        for (const char* name : {"UiPrivacyPolicyScreen", "Ui/PrivacyPolicy", "WinPanel"}) {
            engine::GameObject* screen = engine::Instantiate(name, panels->transform());
            screen->SetActive(false);
            screens.push_back(screen);
        }
        // The labels of the scenes themselves (loading screens, reception, phone, office), built
        // without running their behaviours.
        for (const char* name : {"Scene_Persistent", "Scene_Reception_01_S", "Scene_DoctorOffice_01_S"}) {
            std::ifstream in(std::string(DENTIST_DATA_DIR) + "/scenes/" + name + ".json");
            for (engine::GameObject* root : engine::SceneLoader::BuildWithoutHooks(engine::Json::parse(in)["objects"],
                                                                                    name, scene, nullptr))
                screens.push_back(root);
        }
    }
};

TEST_F(LabelFit, EveryLabelFitsItsBoxInEveryLanguage) {
    int labels = 0;
    for (const engine::LanguageInfo& language : localization.Languages()) {
        ASSERT_TRUE(localization.SetLanguage(language.code));
        for (engine::GameObject* screen : screens) {
            // Localised labels in the language, the others (the language names) as they are.
            for (const engine::Text* label : screen->GetComponentsInChildren<engine::Text>(true)) {
                if (auto* localized = label->gameObject()->GetComponent<engine::LocalizedText>()) localized->Localize(true);
                ++labels;
                EXPECT_EQ(Overflow(*label), "") << language.code << " " << PathOf(label->transform()) << " \""
                                                << label->text << "\"";
            }
        }
    }
    EXPECT_GT(labels, 0);
}

// The gate's title and hint boxes (which hold their text in every language, above) stay clear of
// the padlock.
TEST_F(LabelFit, TheGateTitleAndHintKeepClearOfThePadlock) {
    engine::Transform* panel = gate->equation->transform()->parent();
    const auto box = [&](const char* name) {
        auto* t = panel->Find(name)->gameObject()->GetComponent<engine::RectTransform>();
        const engine::Rect r = t->rect();
        const engine::Vec2 at = t->anchoredPosition();
        return engine::Rect{at.x + r.x, at.y + r.y, r.width, r.height};
    };
    const engine::Rect icon = box("Icon");
    for (const char* name : {"Title", "Hint"}) {
        const engine::Rect text = box(name);
        const bool apart = text.min().x >= icon.max().x || icon.min().y >= text.max().y || icon.max().y <= text.min().y;
        EXPECT_TRUE(apart) << name << " at " << text.x << "," << text.y << ", padlock to " << icon.max().x << ","
                           << icon.min().y;
    }
}

}  // namespace
}  // namespace testing_ui
