// A localised label follows the current language while it is active.
#include <gtest/gtest.h>

#include "engine/core/core_fixture.h"
#include "engine/services/localization.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"

namespace {

struct LocalizedLabel : testing_core::EngineFixture {
    engine::Localization localization;
    LocalizedLabel() {
        localization.Init(DENTIST_DATA_DIR, "en");
        // Provided before a label is made, so that the localised component can find it as a
        // service.
        engine.services().Provide(localization);
    }
    // The localization is a member here and dies before the engine in the base, so it is withdrawn
    // first.
    ~LocalizedLabel() override { engine.services().Withdraw(localization); }
};

TEST_F(LocalizedLabel, RelabelsOnLanguageChangeOnlyWhileActive) {
    engine::GameObject* o = engine::GameObject::Create("Label");
    auto* label = o->AddComponent<engine::Text>();
    auto* localized = o->AddComponent<engine::LocalizedText>();
    localized->term = "privacy/accept";
    localized->Localize(true);
    std::string english = label->text;
    // The comparisons that follow mean nothing unless the switch worked, so a failure ends the
    // test here.
    ASSERT_TRUE(localization.SetLanguage("de"));
    std::string german = label->text;
    EXPECT_NE(german, english);
    EXPECT_EQ(german, localization.Get("privacy/accept"));
    o->SetActive(false);
    // While inactive the label misses this change and keeps its German text; activation below has
    // to catch up with it.
    localization.SetLanguage("en");
    EXPECT_EQ(label->text, german);
    o->SetActive(true);
    EXPECT_EQ(label->text, english);
}

}  // namespace
