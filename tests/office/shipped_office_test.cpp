// The shipped office scene: what the level driver builds from it for every operation kind, and
// its two-step home button.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/core_fixture.h"
#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "engine/input/pointer_input.h"
#include "engine/input/scripted_pointer.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/preference_store.h"
#include "engine/services/screen.h"
#include "engine/services/temp_dir.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"
#include "autoplay/screen_points.h"
#include "office/dentist_game_manager.h"
#include "office/levels_config.h"
#include "office/tooth.h"
#include "office/tooth_hint.h"
#include "operations/tooth_stone_mechanic.h"
#include "operations/tooth_stone_target.h"
#include "operations/tray_piece.h"
#include "shell/accessibility.h"
#include "shell/player_data.h"
#include "ui/button_background_animation.h"
#include "ui/screen_layout.h"
#include "shell/run_for.h"

namespace {

namespace fs = std::filesystem;

// The kinds with a level asset of their own (named after the kind).
std::vector<office::EToothOperation> OfficeKinds() {
    std::vector<office::EToothOperation> kinds;
    const fs::path levels = fs::path(DENTIST_DATA_DIR) / "config" / "Levels";
    for (int value = 0; value <= static_cast<int>(office::EToothOperation::SyringeMechanic); ++value) {
        const auto kind = static_cast<office::EToothOperation>(value);
        if (fs::exists(levels / (office::ToString(kind) + ".json"))) kinds.push_back(kind);
    }
    return kinds;
}

struct ShippedOffice : testing_core::EngineFixture {
    engine::test::TempDir temp;
    engine::PreferenceStore store;
    office::DentistGameManager* driver = nullptr;
    shell_test::RunFor run;

    ShippedOffice() {
        store.Open(temp.Path() / "save");
        engine.services().Provide(store);
        auto& queue = *shell::PlayerData::Instance()->indexesOfPlacesCharactersReception;
        queue.SetValue({{"bear", "crocodile"}});
        queue.Save();
        engine.scenes().SetLoader(engine::SceneLoader::LoadScene);
    }
    ~ShippedOffice() override {
        engine.services().Withdraw(store);
    }
    // Loads the office playing the named level asset (the regular level when none).
    void Load(std::optional<std::string> level = std::nullopt) {
        run.options.level = std::move(level);
        engine.scenes().LoadUnlistedScene("Scene_DoctorOffice_01_S");
        driver = office::DentistGameManager::Instance();
    }
};

struct ShippedOfficeKind : ShippedOffice, testing::WithParamInterface<office::EToothOperation> {};
struct ShippedToolKind : ShippedOfficeKind {};

TEST_P(ShippedOfficeKind, SeatsTheQueuedPatientAndStartsTheKindsOperationAfterTheEntrance) {
    const std::string kind = office::ToString(GetParam());
    Load(kind);
    ASSERT_NE(driver, nullptr);
    ASSERT_TRUE(driver->currentCharacter);
    EXPECT_EQ(driver->currentCharacter->characterID, "crocodile");
    office::CharacterMouth* mouth = driver->skeletonCharacterMouth.Get();
    ASSERT_NE(mouth, nullptr);
    EXPECT_EQ(mouth->transform()->parent(), driver->currentCharacter->rootBoneForMouth.Get());
    EXPECT_EQ(driver->throatHint->parent(), mouth->transform());

    // The scene has an operation for every kind of the level, in the level's order.
    const office::LevelInfo level = office::LevelsConfig::GetLevelConfig("crocodile", 2, kind);
    std::vector<office::EToothOperation> played;
    for (const auto& operation : driver->ToothOperations()) played.push_back(operation->OperationType());
    EXPECT_EQ(played, *level.Operations);
    ASSERT_FALSE(played.empty());

    engine::Ref<office::ToothOperation> first = driver->ToothOperations().front();
    Frame(240);  // the entrance and the mouth opening
    EXPECT_TRUE(mouth->gameObject()->activeInHierarchy());
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Tool()->activeInHierarchy());
    EXPECT_TRUE(first->IsMechanicActive());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A finger that takes the tool and carries it up beside the patient's head, past no target: the
// tool's working point is under the finger, so a finger on a dirty spot works on that spot.
TEST_P(ShippedToolKind, TheHeldToolsWorkingPointIsUnderTheFinger) {
    Load(office::ToString(GetParam()));
    ASSERT_NE(driver, nullptr);
    Frame(240);
    office::ToothOperation* op = driver->ToothOperations().front().Get();
    ASSERT_TRUE(op && op->Tool()->activeInHierarchy());
    auto pointer = std::make_shared<engine::ScriptedPointer>();
    engine::PointerInput::Get().SetDevice(pointer);
    const std::optional<engine::Vec2> from = autoplay::WorldToScreen(autoplay::PressPoint(*op->Tool()));
    const engine::Vec3 finger{6.0f, 2.5f, 0};
    const std::optional<engine::Vec2> to = autoplay::WorldToScreen(finger);
    ASSERT_TRUE(from && to);
    pointer->Press(*from);
    for (int i = 1; i <= 30; ++i) {
        pointer->MoveTo(engine::Lerp(*from, *to, static_cast<float>(i) / 30));
        Frame();
    }
    Frame(30);
    ASSERT_TRUE(op->IsToolPicked());
    const engine::Vec3 tip = op->WorkingPoint();
    EXPECT_LT(engine::Vec3::Distance({tip.x, tip.y, 0}, finger), 0.1f)
        << "working point at (" << tip.x << ", " << tip.y << ")";
    pointer->Release();
    Frame();
}

std::string KindName(const testing::TestParamInfo<office::EToothOperation>& info) {
    return office::ToString(info.param);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedOfficeKind, testing::ValuesIn(OfficeKinds()), KindName);

// The kinds whose tool the finger carries (braces and stickers carry the tray's pieces).
std::vector<office::EToothOperation> ToolKinds() {
    std::vector<office::EToothOperation> kinds = OfficeKinds();
    std::erase_if(kinds, [](office::EToothOperation kind) {
        return kind == office::EToothOperation::SetBracesMechanic || kind == office::EToothOperation::StickersMechanic;
    });
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedToolKind, testing::ValuesIn(ToolKinds()), KindName);

TEST_F(ShippedOffice, TheTartarSpotsSitOnTheirTeethInTheMouth) {
    Load(office::ToString(office::EToothOperation::ToothStoneMechanic));
    ASSERT_NE(driver, nullptr);
    ASSERT_EQ(driver->ToothOperations().size(), 1u);
    auto* stone = dynamic_cast<operations::ToothStoneMechanic*>(driver->ToothOperations().front().Get());
    ASSERT_NE(stone, nullptr);
    ASSERT_FALSE(stone->targets.empty());
    const engine::Transform* mouth = driver->skeletonCharacterMouth->transform();
    for (const auto& target : stone->targets) {
        auto* spot = static_cast<operations::ToothStoneTarget*>(target.Get());
        ASSERT_TRUE(spot && spot->relatedTooth);
        EXPECT_TRUE(spot->transform()->IsChildOf(mouth));
        // Each spot sits on its own tooth's crown.
        EXPECT_LT((spot->transform()->position() - spot->relatedTooth->transform()->position()).Length(), 1.0f);
    }
}

// A tooth's hint glows under the tartar spots and the gums: it never tints the dirt, and the gum
// hides its root end.
TEST_F(ShippedOffice, ToothHintsAreDrawnUnderTheSpotsAndTheGums) {
    Load(office::ToString(office::EToothOperation::ToothStoneMechanic));
    ASSERT_NE(driver, nullptr);
    const office::CharacterMouth* mouth = driver->skeletonCharacterMouth.Get();
    auto* stone = dynamic_cast<operations::ToothStoneMechanic*>(driver->ToothOperations().front().Get());
    ASSERT_TRUE(mouth && stone);
    std::vector<int> above;  // the orders of what must cover the hints
    for (const char* gum : {"GumUpper", "GumLower"})
        above.push_back(mouth->transform()->Find(gum)->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingOrder);
    for (const auto& target : stone->targets) above.push_back(target->targetSpriteRenderer->sortingOrder);
    const int lowest = *std::min_element(above.begin(), above.end());
    for (const auto& tooth : mouth->tooth) {
        ASSERT_TRUE(tooth && tooth->toothHintView);
        EXPECT_LT(tooth->toothHintView->sortingOrder, lowest) << tooth->gameObject()->name();
        if (const auto* fang = tooth->toothHintView->GetComponent<office::ToothHint>()->fangHint.Get()) {
            EXPECT_LT(fang->sortingOrder, lowest) << tooth->gameObject()->name();
        }
    }
}

TEST_F(ShippedOffice, TheHomeButtonFirstSlidesOutTheQuestionWhoseBigAnswerIsToStay) {
    Load();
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

    // Out, it asks: staying is the big button, leaving the small one below it, both on the screen.
    home->Press();
    Frame(30);
    engine::CanvasSystem::Get().UpdateLayout();
    const auto box = [&](const char* name) {
        return testing_ui::ScreenBox(
            *static_cast<engine::RectTransform*>(twoStep->buttonBackground->transform()->Find(name)));
    };
    const engine::Rect stay = box("StayButton"), leave = box("LeaveButton");
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::Get().width()),
                              static_cast<float>(engine::Screen::Get().height())};
    EXPECT_GT(stay.width * stay.height, 2 * leave.width * leave.height);
    EXPECT_GT(stay.y, leave.y + leave.height) << "staying comes first, under the finger that tapped home";
    EXPECT_TRUE(testing_ui::Inside(stay, screen) && testing_ui::Inside(leave, screen));
    // Staying takes the background back at once and the level goes on.
    twoStep->buttonBackground->transform()->Find("StayButton")->gameObject()->GetComponent<engine::Button>()->Press();
    Frame(30);
    EXPECT_FLOAT_EQ(twoStep->buttonBackground->anchoredPosition().y, restY);
    Frame(240);
    EXPECT_FLOAT_EQ(twoStep->buttonBackground->anchoredPosition().y, restY);
    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "Scene_DoctorOffice_01_S");
}

engine::Rect WorldToScreen(const engine::Camera& camera, const engine::Rect& world) {
    const engine::Vec3 a = camera.WorldToScreenPoint({world.x, world.y, 0});
    const engine::Vec3 b = camera.WorldToScreenPoint({world.x + world.width, world.y + world.height, 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

using testing_ui::Overlap;
using testing_ui::Phone;
using testing_ui::ScreenBox;

struct LevelHud : ShippedOffice, testing::WithParamInterface<std::tuple<std::string, Phone>> {};

// The level bar and its star stay on the screen and off every picture of the patient's head
// (ears, mane and eyes included) and the home button once the patient is seated, on 16:9 and
// 19.5:9 screens, the latter also with a notched phone's safe area.
TEST_P(LevelHud, TheLevelBarKeepsOffThePatientsHead) {
    const auto& [patient, phone] = GetParam();
    phone.Apply();
    auto& queue = *shell::PlayerData::Instance()->indexesOfPlacesCharactersReception;
    queue.SetValue({{patient}});
    queue.Save();
    Load(office::ToString(office::EToothOperation::ToothStoneMechanic));
    ASSERT_TRUE(driver && driver->currentCharacter);
    Frame(240);  // the entrance and the mouth opening
    const engine::Transform* head = driver->currentCharacter->transform()->Find("body/head");
    ASSERT_NE(head, nullptr);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    std::vector<engine::Rect> face;
    for (auto* part : head->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>())
        if (part->sprite) face.push_back(WorldToScreen(*camera, part->worldBounds()));
    ASSERT_FALSE(face.empty());

    engine::CanvasSystem::Get().UpdateLayout();
    const engine::GameObject* bar = engine::GameObject::Find("LevelCanvas/SafeArea/ProgressBar");
    ASSERT_NE(bar, nullptr);
    const engine::Rect screen{0, 0, static_cast<float>(phone.width), static_cast<float>(phone.height)};
    const engine::GameObject* home = engine::GameObject::Find("LevelCanvas/SafeArea/HomeBackground");
    ASSERT_NE(home, nullptr);
    face.push_back(ScreenBox(*static_cast<engine::RectTransform*>(home->transform())));
    for (auto* element : bar->GetComponentsInChildren<engine::RectTransform>()) {
        const engine::Rect box = ScreenBox(*element);
        EXPECT_TRUE(screen.Contains(box.min()) && screen.Contains(box.max()))
            << element->gameObject()->name() << " at " << box.x << "," << box.y << " " << box.width << "x" << box.height;
        for (const engine::Rect& part : face)
            EXPECT_FALSE(Overlap(box, part)) << element->gameObject()->name() << " covers the " << patient
                                             << "'s head or the home button";
    }
}

INSTANTIATE_TEST_SUITE_P(Patients, LevelHud,
                         testing::Combine(testing::Values("lion", "bear", "elephant", "crocodile"),
                                          testing::ValuesIn(testing_ui::kPhones)));

}  // namespace

// On 4:3, 16:9, 19.5:9 and 21:9 screens every stage's tool of a kind (the stages a treatment
// shows later included: their tools, and graphics kept apart from them, where they wait) lies on
// the screen, whole, for a finger to take. The hand hint is no part of it: it travels.
struct ToolsAtRest : ShippedOffice, testing::WithParamInterface<std::tuple<office::EToothOperation, std::pair<int, int>>> {};

TEST_P(ToolsAtRest, EveryStagesToolIsOnTheScreen) {
    const auto [kind, size] = GetParam();
    engine::Screen::Get().SetSize(size.first, size.second);
    Load(office::ToString(kind));
    ASSERT_NE(driver, nullptr);
    Frame(240);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Rect screen{0, 0, static_cast<float>(size.first), static_cast<float>(size.second)};
    int parts = 0;
    for (office::ToothOperation* op : engine::GameObject::FindObjectsOfType<office::ToothOperation>(true)) {
        std::vector<engine::SpriteRenderer*> drawn = op->Tool()->GetComponentsInChildren<engine::SpriteRenderer>(true);
        if (engine::GameObject* graphic = op->graphicObject.Get(); graphic && !graphic->transform()->IsChildOf(op->transform()))
            for (auto* part : graphic->GetComponentsInChildren<engine::SpriteRenderer>(true)) drawn.push_back(part);
        const engine::GameObject* hint = op->hintObject.Get();
        for (auto* part : drawn) {
            if (!part->sprite || (hint && part->transform()->IsChildOf(hint->transform()))) continue;
            ++parts;
            const engine::Rect box = WorldToScreen(*camera, part->worldBounds());
            EXPECT_TRUE(testing_ui::Inside(box, screen)) << op->gameObject()->Path() << ": " << part->gameObject()->Path()
                                                         << " at " << box.x << "," << box.y << " " << box.width << "x"
                                                         << box.height;
        }
    }
    EXPECT_GT(parts, 0);
}

const std::pair<int, int> kScreenSizes[] = {{2048, 1536}, {1024, 768}, {1280, 720}, {1920, 1080},
                                            {2340, 1080}, {1560, 720}, {2520, 1080}};

std::string KindAndSize(const testing::TestParamInfo<ToolsAtRest::ParamType>& info) {
    const auto& [kind, size] = info.param;
    return office::ToString(kind) + "_" + std::to_string(size.first) + "x" + std::to_string(size.second);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ToolsAtRest, testing::Combine(testing::ValuesIn(ToolKinds()), testing::ValuesIn(kScreenSizes)),
                         KindAndSize);

// With the left hand, on a 16:9 phone (the narrowest view of the room) and a 4:3 tablet, the tool
// or tray waiting on the sink lies on the left half of the screen, the office's tool tray with it,
// and a finger there takes the tool (or reaches every piece of a tray).
struct LeftHandKind : ShippedOffice, testing::WithParamInterface<std::tuple<office::EToothOperation, int>> {
    LeftHandKind() { run.options.access.leftHand = true; }
};

TEST_P(LeftHandKind, TheWaitingToolLiesOnTheLeftAndAFingerTakesIt) {
    const auto [kind, height] = GetParam();
    engine::Screen::Get().SetSize(1920, height);
    Load(office::ToString(kind));
    ASSERT_NE(driver, nullptr);
    Frame(240);
    office::ToothOperation* op = driver->ToothOperations().front().Get();
    ASSERT_TRUE(op && op->Tool()->activeInHierarchy());
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Rect left{0, 0, 1920 / 2.0f, static_cast<float>(height)};
    std::vector<engine::SpriteRenderer*> parts = op->Tool()->GetComponentsInChildren<engine::SpriteRenderer>();
    for (const auto& root : driver->gameObject()->scene()->roots())
        if (root->name() == "Tray") parts.push_back(root->GetComponent<engine::SpriteRenderer>());
    for (auto* part : parts) {
        if (!part->sprite) continue;
        // Whole on the left half; on a phone the tray's foot and a glow may pass the bottom edge
        // on either side, as they do on the right.
        const engine::Rect box = WorldToScreen(*camera, part->worldBounds());
        const bool inside = box.min().x >= left.min().x && box.max().x <= left.max().x &&
                            (height == 1080 || (box.min().y >= 0 && box.max().y <= left.max().y));
        EXPECT_TRUE(inside) << part->gameObject()->name() << " at " << box.x << "," << box.y << " " << box.width << "x" << box.height;
    }
    const auto pieces = op->Tool()->GetComponentsInChildren<operations::TrayPiece>();
    for (const auto* piece : pieces) {
        const auto at = autoplay::WorldToScreen(autoplay::PressPoint(*piece->gameObject()));
        ASSERT_TRUE(at);
        EXPECT_TRUE(autoplay::PressReaches(*at, *piece->gameObject())) << piece->gameObject()->name();
    }
    if (!pieces.empty()) return;
    auto pointer = std::make_shared<engine::ScriptedPointer>();
    engine::PointerInput::Get().SetDevice(pointer);
    const auto at = autoplay::WorldToScreen(autoplay::PressPoint(*op->Tool()));
    ASSERT_TRUE(at);
    pointer->Press(*at);
    Frame(10);
    EXPECT_TRUE(op->IsToolPicked());
    pointer->Release();
    Frame();
}

INSTANTIATE_TEST_SUITE_P(Shipped, LeftHandKind, testing::Combine(testing::ValuesIn(OfficeKinds()), testing::Values(1080, 1440)),
                         [](const testing::TestParamInfo<std::tuple<office::EToothOperation, int>>& info) {
                             return office::ToString(std::get<0>(info.param)) + "_" +
                                    (std::get<1>(info.param) == 1080 ? "Phone" : "Tablet");
                         });
