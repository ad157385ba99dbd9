// The built-in player in the shipped office: a level it cannot win in time ends the run with the
// operation and what the strategy waited for.
#include <gtest/gtest.h>

#include "autoplay/auto_player.h"
#include "engine/core/core_fixture.h"
#include "engine/core/scene_loader.h"
#include "engine/services/preference_store.h"
#include "engine/services/temp_dir.h"
#include "office/levels_config.h"
#include "shell/player_data.h"
#include "shell/run_for.h"

namespace {

// Loads the shipped office scene with a single operation as its level and a store in a temporary
// folder. The order in the constructor matters: store, player data, loader and level are all set
// before the scene loads.
struct OfficeAutoplay : testing_core::EngineFixture {
    // Declared before the store, so the folder is destroyed after it.
    engine::test::TempDir temp;
    engine::PreferenceStore store;
    shell_test::RunFor run;

    OfficeAutoplay() {
        store.Open(temp.Path() / "save");
        engine.services().Provide(store);
        shell::PlayerData::Instance()->indexesOfPlacesCharactersReception->SetValue({{"bear", "crocodile"}});
        engine.scenes().SetLoader(engine::SceneLoader::LoadScene);
        run.options.level = office::ToString(office::EToothOperation::ToothStoneMechanic);
        engine.scenes().LoadUnlistedScene("Scene_DoctorOffice_01_S");
    }
    ~OfficeAutoplay() override {
        // The store is a member and dies before the engine in the base fixture, so it is withdrawn
        // while it still exists.
        engine.services().Withdraw(store);
    }
};

TEST_F(OfficeAutoplay, AnOperationWhoseToolCannotBeTakenEndsTheRunNamingTheOperationAndTheWait) {
    office::DentistGameManager* driver = office::DentistGameManager::Instance();
    ASSERT_NE(driver, nullptr);
    ASSERT_EQ(driver->ToothOperations().size(), 1u);
    office::ToothOperation* stone = driver->ToothOperations().front().Get();
    // Waits at most 600 frames for the operation to become active; the assertion after the loop
    // tells success from running out.
    for (int frame = 0; frame < 600 && !stone->IsMechanicActive(); ++frame) Frame();
    ASSERT_TRUE(stone->IsMechanicActive());
    stone->isMovingEnabled = false;  // from now on the tool stays where it is
    autoplay::AutoplaySettings settings;
    settings.levelTimeLimitSeconds = 6;
    autoplay::AutoPlayer player(engine, {}, settings);
    // 370 frames: six seconds at 60 a second, and ten frames to spare.
    Frame(6 * 60 + 10);
    const autoplay::AutoplayOutcome& outcome = player.outcome();
    ASSERT_EQ(outcome.status, autoplay::AutoplayOutcome::Status::Failed);
    EXPECT_NE(outcome.reason.find("stuck in Scene_DoctorOffice_01_S: operation ToothStoneMechanic: waiting for the tool "
                                  "to be free to take, "),
              std::string::npos)
        << outcome.reason;
}

}  // namespace
