/*
 * Runs a whole level through the office driver: it picks the patient, keeps the operations the
 * level names, plays them in turn, then goes through the reward to the win panel. Levels,
 * characters and the patient template are written to a temporary data folder, and the office is
 * built from scene text with stub operations that count their starts. Tests step frames, report
 * completions by hand and read the result from the scene, the player data, the saved preferences
 * and the analytics log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/core/core_fixture.h"
#include "engine/core/resources.h"
#include "engine/services/analytics.h"
#include "engine/services/preference_store.h"
#include "engine/services/temp_dir.h"
#include "office/dentist_game_manager.h"
#include "office/levels_config.h"
#include "shell/panel_manager.h"
#include "shell/player_data.h"

namespace testing_level_driver {

// An operation of any kind that counts its creations and starts.
class LevelTestOperation : public office::ToothOperation {
    DENTIST_COMPONENT(LevelTestOperation, office::ToothOperation)
public:
    // Makes both fields settable from the scene text, so one class can play an operation of any
    // kind.
    static void Reflect(engine::TypeBuilder<LevelTestOperation>& t) {
        t.Field("kind", &LevelTestOperation::kind).Field("stages", &LevelTestOperation::stages);
    }
    office::EToothOperation kind = office::EToothOperation::ToothStoneMechanic;
    // Operations that belong to this one's treatment. They are handed out through StageOperations,
    // which lets the driver keep and heed them although the level does not name their kind.
    std::vector<engine::Ref<LevelTestOperation>> stages;
    int starts = 0;
    int creations = 0;
    office::EToothOperation OperationType() const override { return kind; }
    void OnCreate() override {
        // Counted here so that a test can tell an operation destroyed before its creation hook ran
        // from one destroyed after it.
        ++creations;
        ToothOperation::OnCreate();
    }
    std::vector<office::ToothOperation*> StageOperations() const override {
        std::vector<office::ToothOperation*> list;
        for (const auto& stage : stages) list.push_back(stage.Get());
        return list;
    }
    // Lets a test end the operation at a chosen moment, through the same report a real operation
    // makes.
    void Report() { ReportCompleteToDriver(); }
    void SetupTargets() override {}
    void StartMechanic() override {
        ++starts;
        // The base start still runs, so the state kept by the base class, such as being finished,
        // follows a real start.
        ToothOperation::StartMechanic();
    }
};
// Registered under its class name, which is how the scene text asks for it.
DENTIST_REGISTER_COMPONENT(LevelTestOperation)

namespace fs = std::filesystem;

// The level: tooth stone, pus (absent from the scene), shovel, tooth stone again.
constexpr const char* kLevel =
    R"({"operations": ["ToothStoneMechanic", "RemovePusMechanic", "ShowelMechanic", "ToothStoneMechanic"]})";

// The office: the driver first, a camera, the mouth interior, the throat hint, the level canvas
// with its bar, the reward, the win panel and four operations: stone (40, with a later stage of
// its treatment, 44, of a kind the level lacks, listed too), shovel (41), a second stone (42, kept
// but never played) and a brush (43, not in the level).
constexpr const char* kOffice = R"([
  {"id": 1, "name": "Driver", "components": [{"id": 2, "type": "DentistGameManager", "fields": {
     "skeletonCharacterMouth": 11, "throatHint": 20, "endCameraGamePos": [0, 1, -10],
     "startCameraMoveDuration": 0.5, "startCharacterPosition": [-8, 0, 0], "rewardCharacterMechanic": 51,
     "toothOperations": [441, 401, 411, 421, 431], "progressBar": 32, "levelCanvas": 30}}]},
  {"id": 5, "name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"id": 6, "type": "Camera"}]},
  {"id": 10, "name": "Mouth", "components": [{"id": 11, "type": "CharacterMouth"}]},
  {"id": 20, "name": "ThroatHint"},
  {"id": 30, "name": "LevelCanvas", "children": [
     {"id": 31, "name": "Bar", "transform": {"type": "RectTransform"},
      "components": [{"id": 32, "type": "Image", "fields": {"type": 1, "fillAmount": 0}}]}]},
  {"id": 50, "name": "Reward", "active": false, "components": [{"id": 51, "type": "RewardCharacterMechanic"}]},
  {"id": 60, "name": "Panels", "components": [{"id": 61, "type": "PanelManager", "fields": {"winPanel": 62}}],
   "children": [{"id": 62, "name": "WinPanel", "active": false}]},
  {"id": 40, "name": "Stone", "components": [{"id": 401, "type": "LevelTestOperation", "fields": {"kind": 0, "stages": [441]}}]},
  {"id": 44, "name": "StoneStage", "components": [{"id": 441, "type": "LevelTestOperation", "fields": {"kind": 17}}]},
  {"id": 41, "name": "Shovel", "components": [{"id": 411, "type": "LevelTestOperation", "fields": {"kind": 8}}]},
  {"id": 42, "name": "SecondStone", "components": [{"id": 421, "type": "LevelTestOperation", "fields": {"kind": 0}}]},
  {"id": 43, "name": "Brush", "components": [{"id": 431, "type": "LevelTestOperation", "fields": {"kind": 2}}]}
])";

struct LevelDriverTest : testing_core::EngineFixture {
    // Declared before the store and the analytics, so the folder is removed only after both are
    // destroyed.
    engine::test::TempDir temp;
    engine::PreferenceStore store;
    engine::Analytics sdk;
    std::vector<engine::GameObject*> roots;
    office::DentistGameManager* driver = nullptr;

    LevelDriverTest() {
        // The order matters from here on: services, data files and player data must all be in
        // place before the office is built, because the driver reads the level and the patient
        // while it is created.
        store.Open(temp.Path() / "save");
        engine.services().Provide(store);
        sdk.Init("com.studio.dentist", temp.Path() / "save");
        engine.services().Provide(sdk);
        // The same level twice, so that level choice cannot affect the tests.
        Write("config/LevelsConfig.json", R"({"characters": [{"key": "bear", "value": "Bear"}],
            "tutorialLevels": [], "regularLevels": ["Level_A", "Level_A"], "randomLevels": [],
            "regularLevelsMaxAmount": 2})");
        Write("config/Characters/Bear.json", R"({"character": "Patients/Bear"})");
        Write("config/Levels/Level_A.json", kLevel);
        Write("templates/Patients/Bear.json", R"({"object": {"id": 1, "name": "Bear",
            "transform": {"position": [1, 2, 0]},
            "components": [{"id": 2, "type": "DentistSkeletonCharacter", "fields": {"characterID": "bear",
              "rootBoneForMouth": 3, "mouthLocalPosition": [0, 0.5, 0], "throatHintLocalPosition": [0, -1, 0]}}],
            "children": [{"id": 3, "name": "MouthBone", "transform": {"position": [0, 3, 0]}}]}})");
        // Points the engine at the temporary data while the art still comes from the real folder.
        engine::Resources::SetRoots(temp.Path() / "data", DENTIST_ART_DIR);

        shell::PlayerData::Instance()->indexesOfPlacesCharactersReception->SetValue({{"lion", "bear"}});
        roots = Build(kOffice);
        driver = roots[0]->GetComponent<office::DentistGameManager>();
    }
    ~LevelDriverTest() override {
        // The services are members of this fixture and die before the engine, so they are
        // withdrawn first. The resource roots are shared by the whole process and are put back for
        // the tests that follow.
        engine.services().Withdraw(sdk);
        engine.services().Withdraw(store);
        engine::Resources::SetRoots(DENTIST_DATA_DIR, DENTIST_ART_DIR);
    }

    void Write(const std::string& path, const std::string& text) const {
        fs::path file = temp.Path() / "data" / path;
        // Opening a file for writing does not create its folders.
        fs::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed by the time Write returns
        // and the engine can read it.
        std::ofstream(file) << text;
    }
    // Adding a half rounds to the nearest frame: 0.6 s is 36 frames even if the product falls
    // slightly below 36.
    void Seconds(double s) { Frame(static_cast<int>(s * 60 + 0.5)); }
    engine::GameObject* Root(const std::string& name) const {
        for (engine::GameObject* root : roots)
            if (root->name() == name) return root;
        // An unknown name gives null, which Operation would then use unchecked, so names must
        // match the office text.
        return nullptr;
    }
    LevelTestOperation* Operation(const std::string& name) const {
        return Root(name)->GetComponent<LevelTestOperation>();
    }
    shell::PlayerData& Data() const { return *shell::PlayerData::Instance(); }
    // The stored m_Value of a saved record.
    int Saved(const char* key) const { return engine::Json::parse(store.GetString(key, "{}")).value("m_Value", -1); }
    std::vector<engine::Json> Events() const {
        // The log holds one JSON object a line, in the order the events were sent.
        std::ifstream in(sdk.FilePath());
        std::vector<engine::Json> events;
        for (std::string line; std::getline(in, line);) events.push_back(engine::Json::parse(line));
        return events;
    }
};

TEST_F(LevelDriverTest, KeepsTheLevelsOperationsInOrderAndDestroysTheOthers) {
    // The stone stands twice because the level names its kind twice. Both entries are the same
    // component, the first of its kind, and not the second stone.
    std::vector<office::ToothOperation*> expected{Operation("Stone"), Operation("Shovel"), Operation("Stone")};
    std::vector<office::ToothOperation*> list;
    for (const auto& operation : driver->ToothOperations()) list.push_back(operation.Get());
    EXPECT_EQ(list, expected);  // the pus kind has no component and is skipped

    // Operations to be played are hidden until their turn comes.
    EXPECT_FALSE(Root("Stone")->activeSelf());
    EXPECT_FALSE(Root("Shovel")->activeSelf());
    EXPECT_TRUE(Root("SecondStone")->activeSelf());  // a kind of the level: neither played nor destroyed
    // Taken before the frame runs: a Ref turns false when its object is destroyed, which the raw
    // pointers in roots cannot show.
    engine::Ref<engine::GameObject> brush(Root("Brush"));
    engine::Ref<engine::GameObject> stage(Root("StoneStage"));
    // Gone before its own set-up could show anything (it comes after the driver in the file).
    EXPECT_EQ(Operation("Brush")->creations, 0);
    Frame();
    EXPECT_FALSE(brush);
    ASSERT_TRUE(stage);  // the stone's stage stays for the stone
    EXPECT_EQ(stage->GetComponent<LevelTestOperation>()->starts, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelDriverTest, AttachesTheMouthToThePatientsMouthBone) {
    office::DentistSkeletonCharacter* patient = driver->currentCharacter.Get();
    ASSERT_NE(patient, nullptr);
    EXPECT_EQ(patient->characterID, "bear");
    EXPECT_EQ(patient->transform()->parent(), driver->transform());
    engine::Transform* mouth = driver->skeletonCharacterMouth->transform();
    EXPECT_EQ(mouth->parent(), patient->rootBoneForMouth.Get());
    // The mouth sits exactly on the bone. The patient's mouthLocalPosition of (0, 0.5, 0) does not
    // appear here, whereas its throat hint position does below.
    EXPECT_EQ(mouth->localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(mouth->localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_FALSE(driver->skeletonCharacterMouth->gameObject()->activeSelf());
    EXPECT_EQ(driver->throatHint->localPosition(), (engine::Vec3{0, -1, 0}));
}

TEST_F(LevelDriverTest, PlaysTheOperationsInTurnAndCountsThemThenTheWin) {
    EXPECT_EQ(Data().level->Value(), 1);
    EXPECT_EQ(Saved("level"), 1);
    // The later checks compare with this count rather than with a fixed number.
    const int played = Data().playedGamesCount->Value();
    office::DentistSkeletonCharacter* patient = driver->currentCharacter.Get();

    // The patient enters, then the first operation starts.
    Frame();
    EXPECT_EQ(Operation("Stone")->starts, 0);
    // With the frame before, 37 frames or about 0.62 s have passed, which is past the 0.5 s set in
    // the office text.
    Seconds(0.6);
    EXPECT_NEAR(patient->transform()->position().x, 1, 1e-4);  // back where the template put it
    EXPECT_NEAR(patient->transform()->localScale().x, 1, 1e-4);
    EXPECT_EQ(Operation("Stone")->starts, 1);
    EXPECT_TRUE(Root("Stone")->activeSelf());

    driver->OnCompleteMechanic();
    EXPECT_EQ(Data().level->Value(), 2);
    // The store still holds the first value, so progress within a level exists in memory only.
    EXPECT_EQ(Saved("level"), 1);  // counted, not saved
    EXPECT_FALSE(Root("Stone")->activeSelf());
    EXPECT_EQ(Operation("Shovel")->starts, 1);
    driver->OnCompleteMechanic();
    EXPECT_EQ(Data().level->Value(), 3);
    // The third entry is the stone again, so its own count rises to 2 while the second stone stays
    // at 0.
    EXPECT_EQ(Operation("Stone")->starts, 2);
    EXPECT_EQ(Operation("SecondStone")->starts, 0);

    auto events = Events();
    // The loop below indexes three events, so a different number ends the test here.
    ASSERT_EQ(events.size(), 3u);
    const char* names[] = {"ToothStoneMechanic", "ShowelMechanic", "ToothStoneMechanic"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(events[i]["event"], "level_start");
        EXPECT_EQ(events[i]["parameters"]["level_name"], names[i]);
        // The level_count value goes up with each operation (1, 2, 3), while level_number stays at
        // the games played before this level.
        EXPECT_EQ(events[i]["parameters"]["level_count"], i + 1);
        EXPECT_EQ(events[i]["parameters"]["level_number"], played);
    }

    // The last one done: the reward phase.
    driver->OnCompleteMechanic();
    // Started at 1 and raised by each of the three completions.
    EXPECT_EQ(Data().level->Value(), 4);
    EXPECT_TRUE(driver->ToothOperations().empty());
    EXPECT_FALSE(Root("LevelCanvas")->activeSelf());
    EXPECT_FALSE(driver->skeletonCharacterMouth->gameObject()->activeSelf());
    EXPECT_TRUE(Root("Reward")->activeSelf());
    // No operation follows the last one, so no further start is logged.
    EXPECT_EQ(Events().size(), 3u);

    // The present given: the win panel opens once the camera move is over.
    driver->rewardCharacterMechanic->OnEndMechanic.Raise(nullptr);
    // Still closed at 0.4 s and open at 0.6 s, so the panel waits for the move and does not open
    // with the event.
    Seconds(0.4);
    EXPECT_FALSE(Root("Panels")->transform()->Find("WinPanel")->gameObject()->activeSelf());
    EXPECT_EQ(Data().playedGamesCount->Value(), played);
    Seconds(0.2);
    EXPECT_TRUE(Root("Panels")->transform()->Find("WinPanel")->gameObject()->activeSelf());
    EXPECT_EQ(Data().playedGamesCount->Value(), played + 1);
    // The played games are saved at once when the panel opens, unlike the level count above.
    EXPECT_EQ(Saved("playedGamesCount"), played + 1);
    // The patient's own move outlasts the opening of the panel, so its final place and size are
    // read later, 1.1 s after the event.
    Seconds(0.5);
    EXPECT_NEAR(patient->transform()->position().y, -3, 1e-4);
    EXPECT_NEAR(patient->transform()->localScale().x, 0.55, 1e-4);
}

TEST_F(LevelDriverTest, AReportedCompletionMovesOnOncePerStartAndOnlyForTheCurrentTreatment) {
    Seconds(0.6);  // the patient is in; the stone runs
    LevelTestOperation* stone = Operation("Stone");
    LevelTestOperation* stage = Operation("StoneStage");
    LevelTestOperation* shovel = Operation("Shovel");

    stage->OnMechanicProgress.Raise(0.5f);  // a stage's progress shows on the bar
    // Six frames are the tenth of a second the bar takes to reach a new value.
    Frame(6);
    EXPECT_NEAR(driver->progressBar->fillAmount, 0.5f, 1e-4);

    // The shovel is next in the list but not yet started, so its report must not skip the stone.
    shovel->Report();  // not playing yet: ignored
    EXPECT_EQ(Data().level->Value(), 1);
    stage->Report();  // the stage ends the stone's treatment
    EXPECT_TRUE(stage->IsFinished());
    EXPECT_EQ(Data().level->Value(), 2);
    EXPECT_EQ(shovel->starts, 1);
    // A late report from a treatment already ended must not end the shovel in its place.
    stone->Report();  // no longer current
    EXPECT_EQ(Data().level->Value(), 2);

    shovel->Report();
    // The second report arrives when the stone is current again, so the level counts 3 and not 4.
    shovel->Report();
    EXPECT_EQ(Data().level->Value(), 3);
    EXPECT_EQ(stone->starts, 2);  // the stone again, the level's last
    // The stone is played a second time as the same component, so it must count as unfinished
    // again, or its own report below could not end the level.
    EXPECT_FALSE(stone->IsFinished());
    stone->Report();
    EXPECT_TRUE(driver->ToothOperations().empty());
    EXPECT_TRUE(Root("Reward")->activeSelf());
}

TEST_F(LevelDriverTest, ProgressBarFollowsTheLatestValueOverATenthOfASecond) {
    engine::Image* bar = driver->progressBar.Get();
    Frame();
    driver->SetUIProgress(0.6f);
    // A sixth of the way: 0.6 x (1/60) / 0.1 = 0.1, which also shows that the bar moves evenly and
    // from the very next frame.
    EXPECT_NEAR(bar->fillAmount, 0.1f, 1e-4);  // one frame of 1/60 s into 0.1 s
    Frame(6);
    EXPECT_NEAR(bar->fillAmount, 0.6f, 1e-4);

    driver->SetUIProgress(1);
    Frame(6);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1);

    driver->SetUIProgress(0.2f);
    // Two of the six frames, so the move to 0.2 is still under way when the next value arrives.
    Frame(2);
    driver->SetUIProgress(0.4f);  // replaces the running animation
    // Long enough for either animation to have ended, so the bar must rest at the latest value.
    Frame(10);
    EXPECT_NEAR(bar->fillAmount, 0.4f, 1e-4);
    EXPECT_NEAR(driver->lastProgressBarFillAmount, 0.4f, 1e-4);
}

}  // namespace testing_level_driver
