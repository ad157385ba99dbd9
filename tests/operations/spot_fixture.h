#pragma once
// A tool over a group of spots, for the operations whose working point is moved over spots. The
// spots are built by Spots(); a driver object records the operation's end, a particle effect is
// at hand for the tool, and every reported progress is kept.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../office/tool_fixture.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/services/haptics.h"

namespace testing_operations {

struct SpotFixture : testing_office::ToolFixture {
    std::vector<std::string> journal;
    engine::Haptics haptics;
    engine::ServiceEntry<engine::Haptics> providedHaptics;
    // Shared with the listener, which can outlive the fixture's members (the engine goes last).
    std::shared_ptr<std::vector<float>> progress = std::make_shared<std::vector<float>>();
    std::vector<float>& reports = *progress;
    std::vector<engine::GameObject*> roots;
    office::ToothOperation* tool = nullptr;

    SpotFixture() {
        testing_core::Recorder::journal = &journal;
        providedHaptics.Provide(haptics);
    }
    ~SpotFixture() override { testing_core::Recorder::journal = nullptr; }

    // Spot k (named "S<k>") at at[k] is object 61 + 4k carrying `type` as component 62 + 4k (on its
    // own transform, with its sprite 63 + 4k, plus `fields`); with `withChild` it has a child
    // 64 + 4k whose sprite is 300 + k. The group is object 60, inactive.
    static std::string Spots(const std::string& type, const std::vector<engine::Vec2>& at, const std::string& fields = "",
                             bool withChild = false) {
        std::string json = R"(, {"id": 60, "name": "Spots", "active": false, "children": [)";
        for (std::size_t k = 0; k < at.size(); ++k) {
            const int id = 61 + 4 * static_cast<int>(k);
            if (k) json += ", ";
            json += R"({"id": )" + std::to_string(id) + R"(, "name": "S)" + std::to_string(k) +
                    R"(", "transform": {"position": [)" + std::to_string(at[k].x) + ", " + std::to_string(at[k].y) +
                    R"(, 0]}, "components": [{"id": )" + std::to_string(id + 1) + R"(, "type": ")" + type +
                    R"(", "fields": {"currentObjectTransform": )" + std::to_string(id) + R"(, "targetSpriteRenderer": )" +
                    std::to_string(id + 2) + fields + R"(}}, {"id": )" + std::to_string(id + 2) +
                    R"(, "type": "SpriteRenderer"}])";
            if (withChild)
                json += R"(, "children": [{"id": )" + std::to_string(id + 3) + R"(, "name": "Child", "components": [{"id": )" +
                        std::to_string(300 + k) + R"(, "type": "SpriteRenderer"}]}])";
            json += "}";
        }
        return json + R"(]},
          {"id": 80, "name": "Particles", "components": [{"id": 81, "type": "ParticleSystem", "fields": {"playOnAwake": false}}]},
          {"id": 90, "name": "Driver", "components": [{"id": 91, "type": "Recorder", "fields": {"label": "driver"}}]})";
    }
    // The operation component (id 3) with the base fields, the end wired to the driver and `fields`.
    static std::string Operation(const std::string& type, const std::string& fields) {
        return R"({"id": 3, "type": ")" + type + R"(", "fields": {)" + testing_office::ToolFixture::BaseFields() +
               R"(, "onEndMechanic": [{"target": 90, "type": "Recorder", "method": "Mark", "argument": "end"}], )" + fields +
               "}}";
    }

    template <typename Op>
    Op* Make(const std::string& operationJson, const std::string& extra) {
        roots = Build(ToolScene(operationJson, extra));
        Op* op = roots.at(0)->GetComponent<Op>();
        tool = op;
        op->OnMechanicProgress.Subscribe([progress = progress](float v) { progress->push_back(v); });
        Frame();
        return op;
    }
    engine::GameObject* Object(const std::string& path) const {
        for (engine::GameObject* root : roots) {
            if (root->name() == path) return root;
            if (engine::Transform* hit = root->transform()->Find(path)) return hit->gameObject();
        }
        return nullptr;
    }
    template <typename T>
    T* Spot(int k) const {
        return Object("Spots")->transform()->GetChild(k)->gameObject()->GetComponent<T>();
    }
    engine::ParticleSystem* Particles() const { return Object("Particles")->GetComponent<engine::ParticleSystem>(); }
    // Holds the tool with its working point at `point` (picked up without a finger).
    void Hold(engine::Vec3 point) {
        tool->ChangeHand(office::HandStep::Pick);
        const engine::Vec3 offset = tool->WorkingPoint() - tool->transform()->position();
        tool->transform()->SetPosition(point - offset);
    }
    void LetGo() { tool->ChangeHand(office::HandStep::Drop); }
    int Ends() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "driver:end")); }
};

}  // namespace testing_operations
