/*
 * Checks how AnalyticsManager guards its single instance and how it routes events to adapters.
 * Recording adapters write into one shared journal, so a single comparison covers which adapters
 * were reached, in what order and with how many parameters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/analytics_manager.h"
#include "engine/core/core_fixture.h"

using namespace analytics;

namespace {

// Appends "<label>:<event>:<parameter count>" to a shared journal.
struct RecordingAdapter : IAnalyticsAdapter {
    std::string label;
    // Not owned; the fixture's journal has to outlive the adapter.
    std::vector<std::string>* journal;
    RecordingAdapter(std::string l, std::vector<std::string>* j) : label(std::move(l)), journal(j) {}
    void LogEvent(const std::string& eventName, const EventParameters& parameters) override {
        // An event "e" with two parameters sent to the adapter "game" is noted as "game:e:2".
        journal->push_back(label + ":" + eventName + ":" + std::to_string(parameters.size()));
    }
};

struct Dispatch : testing_core::EngineFixture {
    std::vector<std::string> journal;
    // Every call makes a new game object, so a second manager is a real rival to the first.
    AnalyticsManager* Make() { return engine::GameObject::Create("Analytics")->AddComponent<AnalyticsManager>(); }
    void Register(AnalyticsManager* m, AnalyticAdapters flag, const std::string& label) {
        m->AddAdapter(flag, std::make_shared<RecordingAdapter>(label, &journal));
    }
};

TEST_F(Dispatch, TheFirstManagerIsTheInstanceAndLaterOnesAreDestroyed) {
    AnalyticsManager* first = Make();
    EXPECT_EQ(AnalyticsManager::Instance(), first);
    EXPECT_TRUE(first->IsAdaptersInitialized());
    // Held through a Ref, which turns empty once its object is destroyed; a plain pointer could
    // not be tested after the frame.
    engine::Ref<engine::GameObject> second(Make()->gameObject());
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(AnalyticsManager::Instance(), first);

    // Destroying the instance must free the slot, otherwise the third manager could not take it.
    engine::Destroy(first->gameObject());
    Frame();
    EXPECT_EQ(AnalyticsManager::Instance(), nullptr);
    AnalyticsManager* third = Make();
    EXPECT_EQ(AnalyticsManager::Instance(), third);
}

// Registration order is game, event, social. The second case names social before game in its mask
// and still expects game first. The third and fourth differ only in eventSdkInitialized, which
// holds back the event adapter alone.
TEST_F(Dispatch, EventsReachTheAdaptersOfTheMaskInRegistrationOrder) {
    AnalyticsManager* m = Make();
    Register(m, AnalyticAdapters::GameSdk, "game");
    Register(m, AnalyticAdapters::EventSdk, "event");
    Register(m, AnalyticAdapters::SocialSdk, "social");
    EventParameters two{{"a", 1}, {"b", std::string("x")}};
    struct Case {
        AnalyticAdapters mask;
        bool eventSdkInitialized;
        std::vector<std::string> reached;
    } cases[] = {
        {AnalyticAdapters::None, true, {}},
        {AnalyticAdapters::SocialSdk | AnalyticAdapters::GameSdk, false, {"game:e:2", "social:e:2"}},
        {AnalyticAdapters::All, false, {"game:e:2", "social:e:2"}},
        {AnalyticAdapters::All, true, {"game:e:2", "event:e:2", "social:e:2"}},
        {AnalyticAdapters::MetricsSdk, true, {}},  // nothing registered there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mask));
        // The journal is shared by all cases, so entries from the previous one would spoil the
        // comparison.
        journal.clear();
        m->eventSdkInitialized = c.eventSdkInitialized;
        m->LogEvent("e", two, c.mask);
        EXPECT_EQ(journal, c.reached);
    }

    journal.clear();
    // An event without parameters must arrive as an empty set, hence the 0 in the journal.
    m->LogEvent("bare", std::nullopt, AnalyticAdapters::GameSdk);
    Register(m, AnalyticAdapters::GameSdk, "game2");  // replaces, keeps its place
    // The last case left eventSdkInitialized true, so the event adapter is expected here too.
    m->LogEvent("again", std::nullopt, AnalyticAdapters::All);
    EXPECT_EQ(journal, (std::vector<std::string>{"game:bare:0", "game2:again:0", "event:again:0", "social:again:0"}));
}

}  // namespace
