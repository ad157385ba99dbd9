/*
 * Checks that a scene which overrides the listeners of a template's button gets exactly its own
 * list. The fixture writes the template to a temporary data root and points the resource loader
 * there; each case then builds a scene around an instance of it, clicks the button and reads the
 * journal. The resource roots and the journal pointer are static, so the destructor puts both back
 * for the tests that follow.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/core_fixture.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/services/temp_dir.h"
#include "engine/ui/button.h"

namespace {

namespace fs = std::filesystem;

// A template whose button calls a recorder inside the template; scenes override the button's
// listeners with lists longer and shorter than the template's own.
constexpr const char* kTemplate = R"({"object": {"id": 1, "name": "Panel",
  "components": [{"id": 2, "type": "Recorder", "fields": {"label": "inner"}}],
  "children": [{"id": 3, "name": "Button", "transform": {"type": "RectTransform"},
    "components": [{"id": 4, "type": "Button", "fields": {"onClick": [
      {"target": 2, "type": "Recorder", "method": "Mark", "argument": "t1"},
      {"target": 2, "type": "Recorder", "method": "Mark", "argument": "t2"}]}}]}]}})";

struct TemplateInstance : testing_core::EngineFixture {
    engine::test::TempDir temp;
    std::vector<std::string> journal;

    TemplateInstance() {
        // Opening a file for writing does not create its folder, so this comes first.
        fs::create_directories(temp.Path() / "templates");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a scene asks for it.
        std::ofstream(temp.Path() / "templates" / "Panel.json") << kTemplate;
        engine::Resources::SetRoots(temp.Path(), DENTIST_ART_DIR);
        testing_core::Recorder::journal = &journal;
    }
    ~TemplateInstance() override {
        testing_core::Recorder::journal = nullptr;
        engine::Resources::SetRoots(DENTIST_DATA_DIR, DENTIST_ART_DIR);
    }
    void Click(engine::GameObject* panel) {
        // Leaves only the marks of this click to compare.
        journal.clear();
        panel->transform()->Find("Button")->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    }
};

TEST_F(TemplateInstance, OverriddenListenersReplaceTheTemplatesWhateverTheirNumber) {
    // The template has two listeners and the cases have three and one. Were the lists merged by
    // position, the short case would still report "inner:t2". A target of [10, 2] is object 2
    // inside instance 10, hence "inner"; a plain 20 is in the scene itself, hence "outer".
    const struct {
        const char* listeners;
        std::vector<std::string> expected;
    } cases[] = {
        {R"([{"target": [10, 2], "type": "Recorder", "method": "Mark", "argument": "a"},
             {"target": 20, "type": "Recorder", "method": "Mark", "argument": "b"},
             {"target": 20, "type": "Recorder", "method": "Mark", "argument": "c"}])",
         {"inner:a", "outer:b", "outer:c"}},
        {R"([{"target": 20, "type": "Recorder", "method": "Mark", "argument": "only"}])", {"outer:only"}},
    };
    for (const auto& c : cases) {
        // The key "4" is the Button component's id inside the template.
        auto roots = Build(std::string(R"([{"id": 10, "template": "Panel", "overrides": {"4": {"onClick": )") +
                           c.listeners + R"(}}},
            {"id": 19, "name": "Outer", "components": [{"id": 20, "type": "Recorder", "fields": {"label": "outer"}}]}])");
        ASSERT_EQ(roots.size(), 2u);
        Click(roots[0]);
        EXPECT_EQ(journal, c.expected) << c.listeners;
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

}  // namespace
