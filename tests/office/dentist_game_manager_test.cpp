/*
 * Checks which manager counts as the shared instance as managers come and go, and how long the
 * reward effects it creates live. Managers are added straight to new objects or built from scene
 * text, and the effect comes from a small in-memory template, so no data files are needed for it.
 */
#include "office/dentist_game_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/render/particle_system.h"
#include "ui/pointer_fixture.h"

namespace {

using DentistGameManagerTest = testing_game::PointerFixture;

office::DentistGameManager* MakeManager(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<office::DentistGameManager>();
}

TEST_F(DentistGameManagerTest, FirstLiveManagerIsTheInstanceAndADestroyedOneIsAbsent) {
    EXPECT_EQ(office::DentistGameManager::Instance(), nullptr);
    auto* first = MakeManager("Office");
    MakeManager("Another office");
    EXPECT_EQ(office::DentistGameManager::Instance(), first);

    // Destruction is carried out during the next frame, so one is stepped before looking again.
    engine::Destroy(first->gameObject());
    Frame();
    EXPECT_EQ(office::DentistGameManager::Instance(), nullptr);  // the other live one is not promoted
    auto* third = MakeManager("Next office");
    EXPECT_EQ(office::DentistGameManager::Instance(), third);
}

TEST_F(DentistGameManagerTest, InstanceIsSetBeforeStartHooksOfTheScene) {
    auto roots = Build(R"([{"name": "Office", "components": [{"type": "DentistGameManager"}]}])");
    EXPECT_EQ(office::DentistGameManager::Instance(), roots[0]->GetComponent<office::DentistGameManager>());
    // Not started yet although the instance is set, so start hooks of other components can rely on
    // it.
    EXPECT_FALSE(roots[0]->GetComponent<office::DentistGameManager>()->started());
}

TEST_F(DentistGameManagerTest, EachRewardEffectLivesFiveSecondsFromItsOwnCreation) {
    auto* manager = MakeManager("Office");
    auto effect = std::make_shared<engine::Template>();
    effect->file = "RewardParticles.json";
    // The template is turned by 45 degrees so that the check below can tell that the effect is
    // placed without its rotation.
    effect->object = std::make_shared<const engine::Json>(engine::Json::parse(R"({"name": "RewardParticles", "transform": {"rotation": [0, 0, 45]},
        "components": [{"type": "ParticleSystem"}]})"));
    manager->rewardEffectTemplate = effect;
    auto count = [] { return engine::GameObject::FindObjectsOfType<engine::ParticleSystem>().size(); };

    manager->ShowRewardEffect({1, 2, 0});
    auto first = engine::GameObject::FindObjectsOfType<engine::ParticleSystem>();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->transform()->position(), (engine::Vec3{1, 2, 0}));
    EXPECT_NEAR(first[0]->transform()->eulerAngles().z, 0, 1e-3);  // no rotation
    Seconds(2);
    manager->ShowRewardEffect({1, 2, 0});
    EXPECT_EQ(count(), 2u);
    // The first effect is now 4.9 s old and the second 2.9 s. The next steps take the first to 5.1
    // s, then the second to 4.8 s and 5.2 s, so each is seen just before and just after its own
    // five seconds.
    Seconds(2.9);
    EXPECT_EQ(count(), 2u);
    Seconds(0.2);
    EXPECT_EQ(count(), 1u);
    Seconds(1.7);
    EXPECT_EQ(count(), 1u);
    Seconds(0.4);
    EXPECT_EQ(count(), 0u);
}

}  // namespace
