/*
 * Checks the transform hierarchy, the order of root objects, and the loading and unloading of
 * scenes. Changes asked for outside a frame are checked straight away, whereas async calls,
 * Destroy and changes asked for from a Tick need a Frame to take effect. Ref is used to see
 * whether an object is gone, because it reads null afterwards where a plain pointer would dangle.
 */
#include "engine/core/core_fixture.h"
#include "engine/core/transform.h"

using namespace engine;

namespace {

struct TransformScene : testing_core::EngineFixture {};

// Compares with a tolerance, since rotation and scaling leave rounding errors.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformScene, ParentingWithAndWithoutKeepingTheWorldPosition) {
    Transform* parent = GameObject::Create("P")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 1});
    Transform* child = GameObject::Create("C")->transform();
    child->SetPosition({10, 2, 0});

    child->SetParent(parent, true);
    ExpectNear(child->position(), {10, 2, 0});
    // Undoes the parent step by step: (10,2) minus (10,0) is (0,2), turned back by 90 degrees is
    // (2,0), and divided by the scale 2 is (1,0).
    ExpectNear(child->localPosition(), {1, 0, 0});
    EXPECT_NEAR(child->eulerAngles().z, 0, 1e-3f);

    // With false the local values are kept, so the child sits at world (1,0) while it has no
    // parent.
    child->SetParent(nullptr, false);
    child->SetParent(parent, false);
    ExpectNear(child->position(), {10, 2, 0});  // local (1,0) again: rotated and scaled by the parent
    Transform* other = GameObject::Create("C2", parent)->transform();
    EXPECT_EQ(other->GetSiblingIndex(), 1);
    other->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), other);
    EXPECT_EQ(parent->Find("C"), child);
}

// Roots leave from anywhere (destroyed, parented) and the rest keep their order and sibling indices;
// a root moved to another place and one parented back to the root go where they should.
TEST_F(TransformScene, RootsKeepTheirOrderThroughRemovals) {
    Scene* scene = Engine::Current()->scenes().GetActiveScene();
    ASSERT_TRUE(scene);
    std::vector<GameObject*> made;
    for (int i = 0; i < 6; ++i) made.push_back(GameObject::Create("R" + std::to_string(i)));
    // Counts roots that were there before the six, so that the indices below hold whatever else
    // the scene contains.
    const std::size_t before = scene->GetRootGameObjects().size() - made.size();
    auto names = [&] {
        std::string out;
        auto roots = scene->GetRootGameObjects();
        for (std::size_t i = before; i < roots.size(); ++i) out += roots[i]->name() + " ";
        return out;
    };
    Destroy(made[1]);
    Frame();
    made[3]->transform()->SetParent(made[0]->transform(), false);
    EXPECT_EQ(names(), "R0 R2 R4 R5 ");
    // R1 is destroyed and R3 is now a child, so R4 follows R0 and R2 at offset 2.
    EXPECT_EQ(made[4]->transform()->GetSiblingIndex(), static_cast<int>(before) + 2);
    made[5]->transform()->SetSiblingIndex(static_cast<int>(before));
    EXPECT_EQ(names(), "R5 R0 R2 R4 ");
    // R3 comes back at the end, giving R5 R0 R2 R4 R3; moving R0 last then gives the order below.
    made[3]->transform()->SetParent(nullptr, false);
    made[0]->transform()->SetAsLastSibling();
    EXPECT_EQ(names(), "R5 R2 R4 R3 R0 ");
    EXPECT_EQ(made[3]->transform()->GetSiblingIndex(), static_cast<int>(before) + 3);
    EXPECT_EQ(GameObject::Find("R4"), made[4]);
}

TEST_F(TransformScene, ScenesLoadAdditivelyUnloadAndKeepSurvivors) {
    GameObject* survivor = GameObject::Create("Survivor");
    DontDestroyOnLoad(survivor);
    auto op = engine.scenes().LoadSceneAsync("Other", LoadSceneMode::Additive);
    EXPECT_FALSE(op->isDone);
    Frame();
    ASSERT_TRUE(op->isDone);
    EXPECT_EQ(engine.scenes().sceneCount(), 2);
    ASSERT_TRUE(engine.scenes().SetActiveScene(engine.scenes().GetSceneAt(1)));
    // New objects go into the active scene, which is now Other.
    GameObject* inOther = GameObject::Create("InOther");
    EXPECT_EQ(inOther->scene()->name(), "Other");
    Ref<GameObject> ref(inOther);

    auto unload = engine.scenes().UnloadSceneAsync(1);
    Frame();
    EXPECT_TRUE(unload->isDone);
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine.scenes().sceneCount(), 1);
    // Single mode replaces the loaded scene, but the survivor must remain the very same object.
    engine.scenes().LoadScene("Other", LoadSceneMode::Single);
    EXPECT_EQ(GameObject::Find("Survivor"), survivor);

    // A failed load returns null and logs an error, and must leave the current scene loaded.
    EXPECT_EQ(engine.scenes().LoadScene("Missing"), nullptr);
    EXPECT_EQ(engine.scenes().sceneCount(), 1);
    EXPECT_FALSE(errors.empty());
}

// Asks, from its Tick, for a scene change, and checks that its own scene is still there after.
class SceneChanger : public Behaviour {
    DENTIST_COMPONENT(SceneChanger, Behaviour)
public:
    bool unload = false;
    // Static because the component is destroyed along with its scene before the test reads the
    // answers.
    static inline bool asked = false, queued = false, stillLoaded = false;
    void Tick() override {
        asked = true;
        Scene* mine = gameObject()->scene();
        SceneManager& scenes = Engine::Current()->scenes();
        // A queued load returns no scene yet; a queued unload says the scene is there to unload.
        queued = unload ? scenes.UnloadScene(mine) : scenes.LoadScene("Other") == nullptr;
        stillLoaded = scenes.GetSceneByName(mine->name()) == mine && gameObject()->activeInHierarchy();
    }
};
DENTIST_REGISTER_COMPONENT(SceneChanger)

TEST_F(TransformScene, ASceneChangeAskedForDuringAFrameHappensAtItsEnd) {
    for (bool unload : {false, true}) {
        SCOPED_TRACE(unload ? "unload" : "load");
        // Starts each pass from a fresh Test scene. On the second pass this also removes the Other
        // scene left by the first.
        engine.scenes().LoadScene("Test");
        Ref<SceneChanger> changer = GameObject::Create("Changer")->AddComponent<SceneChanger>();
        // Set before the first frame, because the component acts on it in its first Tick.
        changer->unload = unload;
        SceneChanger::asked = SceneChanger::queued = SceneChanger::stillLoaded = false;
        Frame();  // it starts and asks; the change comes at the end of the frame
        EXPECT_FALSE(changer);
        EXPECT_TRUE(SceneChanger::asked);
        EXPECT_TRUE(SceneChanger::queued);
        EXPECT_TRUE(SceneChanger::stillLoaded);
        EXPECT_EQ(engine.scenes().GetSceneByName("Test"), nullptr);
        // Other exists only after the load pass; the unload pass never asks for it.
        EXPECT_EQ(engine.scenes().GetSceneByName("Other") != nullptr, !unload);
    }
}

TEST_F(TransformScene, UnloadingASceneDestroysOnlyThatScenesObjects) {
    engine.scenes().LoadScene("Other", LoadSceneMode::Additive);
    GameObject* here = GameObject::Create("Here");  // in the active scene, "Test"
    // From here on new objects belong to Other, so the two below are not part of the scene being
    // unloaded.
    ASSERT_TRUE(engine.scenes().SetActiveScene(engine.scenes().GetSceneByName("Other")));
    Ref<GameObject> pending = GameObject::Create("Pending");
    Ref<GameObject> later = GameObject::Create("Later");
    Destroy(pending.Get());
    Destroy(later.Get(), 0.5);
    Ref<GameObject> hereRef(here);
    EXPECT_TRUE(engine.scenes().UnloadScene(engine.scenes().GetSceneByName("Test")));
    // No Frame is needed: outside a frame the unload destroys its objects at once.
    EXPECT_FALSE(hereRef);
    EXPECT_TRUE(pending) << "destroyed at the end of the frame, not by another scene's unload";
    EXPECT_TRUE(later);
    Frame();
    EXPECT_FALSE(pending);
    EXPECT_TRUE(later);
    // Test is gone, so the lookup gives null, and unloading null reports false.
    EXPECT_FALSE(engine.scenes().UnloadScene(engine.scenes().GetSceneByName("Test")));
}

TEST(ResourcePaths, StayBelowTheDataRoot) {
    // Rejects empty and absolute paths, backslashes, colons, and segments that are empty, "." or
    // "..", even where the path would stay inside the root, as "a/./b" does.
    for (const char* bad : {"", "/etc/passwd", "../x", "a/../../b", "a//b", "a\\b", "C:x", "a/./b", "x/"})
        EXPECT_FALSE(Resources::IsSafePath(bad)) << bad;
    // Dots within a longer segment, as in "a.b", are allowed.
    for (const char* good : {"LevelsConfig", "Characters/Bear", "a.b/c-d_e"})
        EXPECT_TRUE(Resources::IsSafePath(good)) << good;
}

}  // namespace
