/*
 * Checks when component hooks run as objects are loaded from JSON, switched on and off, destroyed
 * and copied. Build makes the objects, Frame advances the engine, and the components push a line
 * into a vector from each hook, so a test compares whole sequences, order included. Those vectors
 * are reached through static pointers, which the fixtures set for the length of one test. Recorder
 * logs its own hooks, while Observer logs what the rest of the scene looks like from inside
 * OnCreate.
 */
#include <nlohmann/json.hpp>

#include "engine/core/core_fixture.h"
#include "engine/core/transform.h"

using namespace engine;
using testing_core::Recorder;

namespace {

// The destructor body clears the static pointer before the journal member is freed and before the
// base fixture is torn down, so the pointer never outlives the vector it names.
struct Lifecycle : testing_core::EngineFixture {
    std::vector<std::string> journal;
    Lifecycle() { Recorder::journal = &journal; }
    ~Lifecycle() override { Recorder::journal = nullptr; }
};

// All objects exist before the first hook runs. The hooks then go object by object, parent before
// child: A, its child B, then the next root C, with create directly followed by activate on each.
TEST_F(Lifecycle, LoadBuildsEverythingBeforeHooksThenRunsThemDepthFirst) {
    auto roots = Build(R"([
      {"id": 1, "name": "A", "components": [{"id": 2, "type": "Recorder", "fields": {"label": "a", "peer": 12}}],
       "children": [{"id": 11, "name": "B", "components": [{"id": 12, "type": "Recorder", "fields": {"label": "b"}}]}]},
      {"id": 20, "name": "C", "components": [{"id": 21, "type": "Recorder", "fields": {"label": "c", "other": 1}}]}
    ])");
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:activate", "b:create", "b:activate", "c:create",
                                                 "c:activate"}));
    auto* a = roots[0]->GetComponent<Recorder>();
    // Component 2 names peer 12, which the JSON defines later and deeper in the tree, so the
    // reference can only be resolved once everything is built.
    EXPECT_EQ(a->peer.Get(), roots[0]->transform()->GetChild(0)->gameObject()->GetComponent<Recorder>());
    EXPECT_EQ(roots[1]->GetComponent<Recorder>()->other.Get(), roots[0]);
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "b:start", "c:start"}));
    // Start and the first tick fall in the same frame.
    EXPECT_EQ(a->ticks, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Lifecycle, InactiveObjectsCreateOnFirstActivationAndDeactivateStopsRoutines) {
    auto roots = Build(R"([{"id": 1, "name": "A", "active": false,
                            "components": [{"id": 2, "type": "Recorder", "fields": {"label": "a"}}]}])");
    EXPECT_TRUE(journal.empty());
    // The component can be found although none of its hooks has run yet.
    auto* r = roots[0]->GetComponent<Recorder>();
    roots[0]->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:activate"}));
    int steps = 0;
    // The closure is kept in a local because a coroutine lambda reads its captures through the
    // closure object, which must outlive every resume.
    auto body = [&]() -> Routine {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    };
    RoutineHandle h = r->StartRoutine(body());
    EXPECT_EQ(steps, 1);  // runs at once up to its first wait
    // One step ran inside StartRoutine, and each of the two frames resumes the loop once: 1 + 2 =
    // 3.
    Frame(2);
    EXPECT_EQ(steps, 3);
    roots[0]->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    Frame(2);
    EXPECT_EQ(steps, 3);
    roots[0]->SetActive(true);
    EXPECT_EQ(journal.back(), "a:activate");
    // Switching back on repeats activate but not create, which happens once in a component's life.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:create"), 1);
}

TEST_F(Lifecycle, DestructionIsDeferredAndRefsReadNullAfterwards) {
    GameObject* o = GameObject::Create("X");
    auto* r = o->AddComponent<Recorder>();
    r->label = "x";
    Ref<Recorder> ref(r);
    // Drops the create and activate entries, which were written inside AddComponent, before the
    // label was set.
    journal.clear();
    Destroy(o);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    Frame();
    EXPECT_FALSE(ref);
    // The object was never ticked before Destroy, yet it still gets its start in this frame,
    // because destruction comes only at the end of it.
    EXPECT_EQ(journal, (std::vector<std::string>{"x:start", "x:deactivate", "x:dispose"}));
    // A new object in the freed slot does not revive the old reference.
    GameObject::Create("Y")->AddComponent<Recorder>();
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DelayedDestroyWaitsGameTime) {
    GameObject* o = GameObject::Create("X");
    Ref<GameObject> ref(o);
    Destroy(o, 0.5);
    // The object must outlast 29 frames and be gone after 31. At 60 frames a second the 0.5
    // seconds would end on frame 30, which neither check pins down.
    Frame(29);
    EXPECT_TRUE(ref);
    Frame(2);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DataProblemsNameFileObjectAndFieldAndLoadingGoesOn) {
    auto roots = Build(R"([{"id": 1, "name": "A", "components": [
        {"id": 2, "type": "Recorder", "fields": {"label": 5, "peer": 99, "nope": 1}},
        {"id": 3, "type": "NoSuchThing"}]}])");
    ASSERT_EQ(roots.size(), 1u);
    // Stops the test here on a wrong count, since the lines below index errors directly.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("test.json: A: Recorder.label: expected a string"), std::string::npos);
    EXPECT_NE(errors[1].find("Recorder.nope: unknown field"), std::string::npos);
    EXPECT_NE(errors[2].find("unknown component type NoSuchThing"), std::string::npos);
    // The dangling peer is reported last although it stands before "nope" in the JSON: references
    // are resolved after all objects and fields have been read.
    EXPECT_NE(errors[3].find("A: Recorder.peer: dangling reference 99"), std::string::npos);
    EXPECT_NE(roots[0]->GetComponent<Recorder>(), nullptr);
}

TEST_F(Lifecycle, InstantiateCopiesWithInternalReferencesRemapped) {
    auto roots = Build(R"([
      {"id": 1, "name": "Outside"},
      {"id": 2, "name": "P", "transform": {"position": [1, 2, 0]},
       "components": [{"id": 3, "type": "Recorder", "fields": {"label": "p", "peer": 5, "other": 1}}],
       "children": [{"id": 4, "name": "K", "components": [{"id": 5, "type": "Recorder", "fields": {"label": "k"}}]}]}
    ])");
    // Peer 5 lies inside the copied tree, so the copy must point at its own K. Object 1 lies
    // outside it, so that reference stays on the original.
    GameObject* copy = Instantiate(*roots[1]);
    ASSERT_NE(copy, nullptr);
    auto* r = copy->GetComponent<Recorder>();
    EXPECT_EQ(r->label, "p");
    EXPECT_EQ(r->peer.Get(), copy->transform()->GetChild(0)->gameObject()->GetComponent<Recorder>());
    EXPECT_EQ(r->other.Get(), roots[0]);
    EXPECT_EQ(copy->transform()->position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(copy->name(), "P(Clone)");
}

TEST_F(Lifecycle, StartRunsBeforeFirstTickEvenWhenAddedDuringTick) {
    struct Spawner : Behaviour {
        // This local type has no type info of its own and reports that of Behaviour.
        const TypeInfo& GetType() const override { return Behaviour::StaticType(); }
        Recorder* spawned = nullptr;
        void Tick() override {
            // Spawns once only; otherwise the second frame would replace the pointer with a fresh
            // Recorder and the tick count would not reach 1.
            if (!spawned) {
                spawned = gameObject()->AddComponent<Recorder>();
                spawned->label = "s";
            }
        }
    };
    auto* spawner = GameObject::Create("S")->AddComponent<Spawner>();
    Frame();
    ASSERT_NE(spawner->spawned, nullptr);
    EXPECT_EQ(spawner->spawned->ticks, 0);
    Frame();
    EXPECT_EQ(spawner->spawned->ticks, 1);
    ASSERT_EQ(journal.size(), 3u);  // create and activate ran inside AddComponent, start a frame later
    EXPECT_EQ(journal.back(), "s:start");
}

// Looks, in its OnCreate, at what a hook there would see: its own place and name, and whether the
// object it names is active in the hierarchy.
class Observer : public Behaviour {
    DENTIST_COMPONENT(Observer, Behaviour)
public:
    static std::vector<std::string>* seen;
    std::string look;  // name of the object to look at, or empty
    bool switchOff = false;
    // The names given here are the keys that "fields" uses in the JSON.
    static void Reflect(TypeBuilder<Observer>& t) { t.Field("look", &Observer::look).Field("switchOff", &Observer::switchOff); }
    // Works in two ways. With no name to look for it records its own position and parent;
    // otherwise it records whether the named root is active, and may switch it off. Both rely on
    // the fields being filled before this hook runs.
    void OnCreate() override {
        if (look.empty()) {
            Vec3 p = transform()->position();
            GameObject* parent = gameObject()->parent();
            seen->push_back(fmt::format("{} at {},{} under {}", name(), p.x, p.y, parent ? parent->name() : "-"));
            return;
        }
        GameObject* target = nullptr;
        // Searches root objects only, and the last match wins, so tests should keep root names
        // unique.
        for (GameObject* root : gameObject()->scene()->GetRootGameObjects())
            if (root->name() == look) target = root;
        if (!target) return seen->push_back(name() + " finds no " + look);
        seen->push_back(name() + (target->activeInHierarchy() ? " sees " : " misses ") + look);
        if (switchOff) target->SetActive(false);
    }
};
std::vector<std::string>* Observer::seen = nullptr;
DENTIST_REGISTER_COMPONENT(Observer)

struct LoadOrder : Lifecycle {
    std::vector<std::string> seen;
    LoadOrder() { Observer::seen = &seen; }
    ~LoadOrder() override { Observer::seen = nullptr; }
};

TEST_F(LoadOrder, ObjectsLaterInTheFileAreActiveForEarlierHooksWhateverTheOrder) {
    const std::string first = R"({"name": "First", "components": [{"type": "Observer", "fields": {"look": "Second"}}],
                                   "children": [{"name": "Leaf", "components": [{"type": "Recorder"}]}]})";
    const std::string second = R"({"name": "Second", "components": [{"type": "Observer", "fields": {"look": "First"}}]})";
    const std::string hidden = R"({"name": "Hidden", "active": false})";
    Build("[" + first + "," + second + "," + hidden + "]");
    // Hidden comes from an earlier Build, so it is fully loaded and is missed only because it is
    // inactive.
    Build(R"([{"name": "Probe", "components": [{"type": "Observer", "fields": {"look": "Hidden"}}]}])");
    EXPECT_EQ(seen, (std::vector<std::string>{"First sees Second", "Second sees First", "Probe misses Hidden"}));
    seen.clear();
    // The old roots must go before the same names are loaded again, or the lookup by name could
    // find them. Destroy only queues them, and Frame carries it out.
    for (GameObject* root : scene->GetRootGameObjects()) Destroy(root);
    Frame();
    Build("[" + second + "," + first + "]");
    EXPECT_EQ(seen, (std::vector<std::string>{"Second sees First", "First sees Second"}));
}

// Later counts as active when Switch looks at it, but is switched off before its turn, so its
// create waits for the first real activation.
TEST_F(LoadOrder, AHookThatSwitchesALaterObjectOffKeepsItsHooksFromRunning) {
    Build(R"([{"name": "Switch", "components": [{"type": "Observer", "fields": {"look": "Later", "switchOff": true}}]},
              {"name": "Later", "components": [{"type": "Recorder", "fields": {"label": "later"}}]}])");
    EXPECT_EQ(seen, (std::vector<std::string>{"Switch sees Later"}));
    EXPECT_TRUE(journal.empty());
    GameObject* later = scene->GetRootGameObjects().back();
    later->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"later:create", "later:activate"}));
}

TEST_F(LoadOrder, ACopyIsParentedPlacedAndNamedBeforeItsHooksRun) {
    auto roots = Build(R"([{"name": "Holder", "transform": {"position": [10, 0, 0]}},
        {"name": "Original", "transform": {"position": [1, 2, 0]}, "components": [{"type": "Observer"}]}])");
    // Forgets the line that the loaded Original wrote itself.
    seen.clear();
    Instantiate(*roots[1]);
    // Holder stands at x = 10, yet the copy reports 1,2: passing true keeps the world position
    // instead of adding the parent's.
    Instantiate(*roots[1], roots[0]->transform(), true);
    const Template shape{"shape.json",
                         std::make_shared<const Json>(Json::parse(R"({"name": "Shape", "components": [{"type": "Observer"}]})"))};
    // The position given is a world position too, so the result is 3,4 and not 13,4.
    Instantiate(shape, Vec3{3, 4, 0}, Quat::Identity(), roots[0]->transform());
    EXPECT_EQ(seen, (std::vector<std::string>{"Original(Clone) at 1,2 under -", "Original at 1,2 under Holder",
                                              "Shape at 3,4 under Holder"}));
}

}  // namespace
