// The shipped office scene: what the level driver builds from it, and its two-step home button.
#include <gtest/gtest.h>

#include "engine/core/core_fixture.h"
#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "engine/services/preference_store.h"
#include "engine/services/temp_dir.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "office/dentist_game_manager.h"
#include "office/levels_config.h"
#include "operations/tooth_stone_mechanic.h"
#include "operations/tooth_stone_target.h"
#include "shell/player_data.h"
#include "ui/button_background_animation.h"

namespace {

struct ShippedOffice : testing_core::EngineFixture {
    engine::test::TempDir temp;
    engine::PreferenceStore store;
    office::DentistGameManager* driver = nullptr;

    ShippedOffice() {
        store.Open(temp.Path() / "save");
        engine::PreferenceStore::SetCurrent(&store);
        office::LevelsConfig::instance.reset();
        auto& queue = *shell::PlayerData::Instance()->indexesOfPlacesCharactersReception;
        queue.SetValue({{"bear", "crocodile"}});
        queue.Save();
        engine.scenes().SetLoader(engine::SceneLoader::LoadScene);
        engine.scenes().LoadUnlistedScene("Scene_DoctorOffice_01_S");
        driver = office::DentistGameManager::Instance();
    }
    ~ShippedOffice() override {
        engine::PreferenceStore::SetCurrent(nullptr);
        office::LevelsConfig::instance.reset();
    }
};

TEST_F(ShippedOffice, SeatsTheQueuedPatientWithTheMouthOnItsBoneAndTheSpotsOnItsTeeth) {
    ASSERT_NE(driver, nullptr);
    ASSERT_TRUE(driver->currentCharacter);
    EXPECT_EQ(driver->currentCharacter->characterID, "crocodile");
    office::CharacterMouth* mouth = driver->skeletonCharacterMouth.Get();
    ASSERT_NE(mouth, nullptr);
    EXPECT_EQ(mouth->transform()->parent(), driver->currentCharacter->rootBoneForMouth.Get());
    EXPECT_EQ(driver->throatHint->parent(), mouth->transform());

    ASSERT_FALSE(driver->ToothOperations().empty());
    auto* stone = dynamic_cast<operations::ToothStoneMechanic*>(driver->ToothOperations().front().Get());
    ASSERT_NE(stone, nullptr);
    ASSERT_FALSE(stone->targets.empty());
    for (const auto& target : stone->targets) {
        auto* spot = static_cast<operations::ToothStoneTarget*>(target.Get());
        ASSERT_TRUE(spot && spot->relatedTooth);
        EXPECT_TRUE(spot->transform()->IsChildOf(mouth->transform()));
        // Each spot sits on its own tooth's crown.
        EXPECT_LT((spot->transform()->position() - spot->relatedTooth->transform()->position()).Length(), 1.0f);
    }
    Frame(240);  // the entrance and the mouth opening
    EXPECT_TRUE(mouth->gameObject()->activeInHierarchy());
    EXPECT_TRUE(stone->IsMechanicActive());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ShippedOffice, TheHomeButtonFirstSlidesOutTheButtonThatLeavesAndTakesItBackLater) {
    auto* home = driver->homeButton.Get();
    ASSERT_NE(home, nullptr);
    auto* twoStep = home->GetComponent<ui::ButtonBackgroundAnimation>();
    ASSERT_TRUE(twoStep && twoStep->buttonBackground);
    Frame(120);
    const float restY = twoStep->buttonBackground->anchoredPosition().y;
    home->Press();
    Frame(30);
    EXPECT_LT(twoStep->buttonBackground->anchoredPosition().y, restY - 100);
    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "Scene_DoctorOffice_01_S");
    Frame(240);
    EXPECT_FLOAT_EQ(twoStep->buttonBackground->anchoredPosition().y, restY);
}

}  // namespace
