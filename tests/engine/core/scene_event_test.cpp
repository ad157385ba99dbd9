/*
 * Builds a small scene from JSON in which a component's events carry stored listeners, then fires
 * the events and checks what they did to other objects. The loader fills the event fields under
 * the names given in Reflect, and each listener finds its target by the id in the data. Recorders
 * on the targets write to the fixture's journal, which shows the order of the calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/core_fixture.h"
#include "engine/core/scene_event.h"

namespace {

// Raises its stored events on demand.
class Switcher : public engine::Behaviour {
    DENTIST_COMPONENT(Switcher, engine::Behaviour)
public:
    engine::SceneEvent<> onFire;
    engine::SceneEvent<bool> onToggle;
    static void Reflect(engine::TypeBuilder<Switcher>& t) {
        // These names are the keys used under "fields" in the scene data.
        t.Field("onFire", &Switcher::onFire).Field("onToggle", &Switcher::onToggle);
    }
};
DENTIST_REGISTER_COMPONENT(Switcher)

struct SceneEventTest : testing_core::EngineFixture {
    std::vector<std::string> journal;
    SceneEventTest() { testing_core::Recorder::journal = &journal; }
    // The pointer is shared by all recorders and must not outlast this fixture's vector.
    ~SceneEventTest() override { testing_core::Recorder::journal = nullptr; }
};

TEST_F(SceneEventTest, StoredListenersSwitchObjectsOnAndOff) {
    auto roots = Build(R"([
      {"id": 1, "name": "Switch", "components": [{"id": 2, "type": "Switcher", "fields": {
         "onFire": [{"target": 10, "method": "SetActive", "argument": false},
                    {"target": 20, "method": "SetActive", "argument": true}],
         "onToggle": [{"target": 10, "method": "SetActive"}]}}]},
      {"id": 10, "name": "Shown", "components": [{"id": 11, "type": "Recorder", "fields": {"label": "shown"}}]},
      {"id": 20, "name": "Hidden", "active": false,
       "components": [{"id": 21, "type": "Recorder", "fields": {"label": "hidden"}}]}])");
    EXPECT_TRUE(errors.empty()) << errors.front();
    Switcher* switcher = roots[0]->GetComponent<Switcher>();
    // Drops what the recorders wrote while the scene was built.
    journal.clear();

    switcher->onFire.Invoke();
    EXPECT_FALSE(roots[1]->activeSelf());
    EXPECT_TRUE(roots[2]->activeSelf());
    // Listeners run in stored order. The second object was loaded inactive, so its recorder is
    // created only now, just before its first activation.
    EXPECT_EQ(journal, (std::vector<std::string>{"shown:deactivate", "hidden:create", "hidden:activate"}));

    switcher->onToggle.Invoke(true);  // no constant: the event's own value
    EXPECT_TRUE(roots[1]->activeSelf());
    switcher->onToggle.Invoke(false);
    EXPECT_FALSE(roots[1]->activeSelf());
}

}  // namespace
