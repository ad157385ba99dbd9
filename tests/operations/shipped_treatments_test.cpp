// The shipped office's wiring of the staged treatments: what starts the saliva build-up, how the
// pus treatment's stages hand over to each other until the level driver hears its end once, and
// where the root-channel file works.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/core_fixture.h"
#include "engine/core/scene_loader.h"
#include "engine/services/preference_store.h"
#include "engine/services/temp_dir.h"
#include "office/dentist_game_manager.h"
#include "office/levels_config.h"
#include "operations/remove_bad_smell_mechanic.h"
#include "operations/remove_pus_mechanic.h"
#include "operations/saliva_ejector.h"
#include "operations/syringe_mechanic.h"
#include "operations/xray_showel_mechanic.h"
#include "shell/player_data.h"
#include "shell/run_for.h"

namespace {

struct ShippedTreatment : testing_core::EngineFixture {
    engine::test::TempDir temp;
    engine::PreferenceStore store;
    office::DentistGameManager* driver = nullptr;
    shell_test::RunFor run;

    void Load(const std::string& level) {
        store.Open(temp.Path() / "save");
        engine.services().Provide(store);
        run.options.level = level;
        auto& queue = *shell::PlayerData::Instance()->indexesOfPlacesCharactersReception;
        queue.SetValue({{"bear"}});
        queue.Save();
        engine.scenes().SetLoader(engine::SceneLoader::LoadScene);
        engine.scenes().LoadUnlistedScene("Scene_DoctorOffice_01_S");
        driver = office::DentistGameManager::Instance();
    }
    ~ShippedTreatment() override {
        engine.services().Withdraw(store);
    }
    void Seconds(double s) { Frame(static_cast<int>(s * 60 + 0.5)); }
    office::ToothOperation* Current() const {
        return driver->ToothOperations().empty() ? nullptr : driver->ToothOperations().front().Get();
    }
};

TEST_F(ShippedTreatment, ThePatientsArrivalStartsTheSalivaBuildUp) {
    Load("SalivaEjector");
    ASSERT_NE(driver, nullptr);
    auto* ejector = dynamic_cast<operations::SalivaEjector*>(Current());
    ASSERT_NE(ejector, nullptr);
    EXPECT_FALSE(ejector->firstStage->gameObject()->activeSelf());
    Seconds(2);  // the patient has arrived: the first stage gathers, and the ejector's turn shows all
    EXPECT_TRUE(driver->IsNeedToStartSalivaEjectorMechanic);
    for (const auto& stage : {ejector->firstStage, ejector->secondStage, ejector->thirdStage})
        EXPECT_TRUE(stage->gameObject()->activeSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ShippedTreatment, ThePusStagesHandOverToEachOtherAndBackToTheFirstSearch) {
    Load("RemovePusMechanic");
    ASSERT_NE(driver, nullptr);
    auto* search = dynamic_cast<operations::RemovePusMechanic*>(Current());
    ASSERT_NE(search, nullptr);
    const std::vector<office::ToothOperation*> stages = search->StageOperations();
    ASSERT_EQ(stages.size(), 3u);
    auto* miniGame = dynamic_cast<operations::RemovePusMechanic*>(stages[0]);
    auto* antiseptic = dynamic_cast<operations::RemoveBadSmellMechanic*>(stages[1]);
    auto* syringe = dynamic_cast<operations::SyringeMechanic*>(stages[2]);
    ASSERT_TRUE(miniGame && antiseptic && syringe);
    EXPECT_TRUE(miniGame->isMiniGameTool);
    EXPECT_TRUE(antiseptic->target && antiseptic->target->isMiniGameTool);
    engine::GameObject* closeUp = search->removePusMiniGameView->transform()->parent()->gameObject();
    engine::GameObject* syringeView = miniGame->syringeMiniGameView.Get();
    engine::GameObject* syringeStage = syringe->transform()->parent()->gameObject();
    closeUp->SetActive(true);
    syringeView->SetActive(true);
    search->gameObject()->SetActive(false);

    // The antiseptic's end brings the syringe in.
    EXPECT_FALSE(syringeStage->activeSelf());
    antiseptic->onEndMechanic.Invoke();
    EXPECT_TRUE(syringe->gameObject()->activeInHierarchy());
    // The syringe's end closes the close-ups and wakes the first search.
    syringe->onEndMechanic.Invoke();
    EXPECT_FALSE(closeUp->activeSelf());
    EXPECT_FALSE(syringeView->activeSelf());
    EXPECT_TRUE(search->gameObject()->activeSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The file's tip works anywhere on the root channel, from its crown end to its root end, and on
// nothing beside it.
TEST_F(ShippedTreatment, TheRootChannelFileWorksAlongTheWholeChannel) {
    Load("XrayShowelMechanic");
    auto* file = dynamic_cast<operations::XrayShowelMechanic*>(Current());
    ASSERT_TRUE(file && file->target && file->target->TargetArea() && file->notFilledChannel);
    Seconds(4);  // the patient has come in; the X-ray view shows the channel
    const engine::Vec3 area = file->target->TargetArea()->position();
    const engine::Rect channel = file->notFilledChannel->worldBounds();
    const engine::Vec2 d = file->deviations;
    const auto works = [&](float x, float y) { return std::fabs(x - area.x) < d.x && std::fabs(y - area.y) < d.y; };
    const float x = channel.center().x, inset = channel.height * 0.05f;
    EXPECT_TRUE(works(x, channel.min().y + inset)) << "the crown end";
    EXPECT_TRUE(works(x, channel.center().y)) << "the middle";
    EXPECT_TRUE(works(x, channel.max().y - inset)) << "the root end";
    EXPECT_FALSE(works(x + 3 * d.x, channel.center().y)) << "the neighbouring tooth";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
