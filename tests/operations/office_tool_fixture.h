#pragma once
// A tool in a small office: a level driver (the office singleton) with a patient, a mouth and a
// throat hint, built before the tool so that the tool's set-up finds them. The patient's X-ray
// tooth sits at (1.5, 0.5) in the mouth, which is at (2, 1); the throat hint is at (2, 0.5).
#include <memory>
#include <string>
#include <vector>

#include "../office/tool_fixture.h"
#include "engine/services/haptics.h"
#include "office/dentist_game_manager.h"

namespace testing_operations {

struct OfficeToolFixture : testing_office::ToolFixture {
    engine::Haptics haptics;
    engine::ServiceEntry<engine::Haptics> providedHaptics;
    std::vector<std::string> journal;
    std::shared_ptr<std::vector<float>> progress = std::make_shared<std::vector<float>>();
    std::vector<float>& reports = *progress;
    std::vector<engine::GameObject*> office;
    office::DentistGameManager* driver = nullptr;
    office::DentistSkeletonCharacter* patient = nullptr;

    OfficeToolFixture() {
        testing_core::Recorder::journal = &journal;
        providedHaptics.Provide(haptics);
        office = Build(R"([
          {"id": 1, "name": "Driver", "components": [{"id": 2, "type": "DentistGameManager",
             "fields": {"skeletonCharacterMouth": 11, "throatHint": 13, "startCameraMoveDuration": 0}}]},
          {"id": 10, "name": "Mouth", "transform": {"position": [2, 1, 0]},
           "components": [{"id": 11, "type": "CharacterMouth"}],
           "children": [{"id": 13, "name": "ThroatHint", "transform": {"position": [0, -0.5, 0]},
                         "components": [{"id": 14, "type": "SpriteRenderer", "fields": {"color": "#FFFFFF00"}}]}]},
          {"id": 20, "name": "Patient", "components": [{"id": 21, "type": "DentistSkeletonCharacter", "fields": {
             "xrayToothPos": [1.5, 0.5], "xrayToothSprite": "office/xray_tooth"}}]}
        ])");
        driver = office.at(0)->GetComponent<office::DentistGameManager>();
        patient = office.at(2)->GetComponent<office::DentistSkeletonCharacter>();
        Frame(2);  // the driver's start and its patient's entrance, with no operation yet
        // The driver seats the level's own patient on creation; this test patient replaces it.
        driver->currentCharacter = patient;
        engine::Transform* mouth = driver->skeletonCharacterMouth->transform();
        mouth->SetParent(nullptr, false);
        mouth->SetPosition({2, 1, 0});
        mouth->SetLocalScale({1, 1, 1});
        mouth->gameObject()->SetActive(true);
    }
    ~OfficeToolFixture() override { testing_core::Recorder::journal = nullptr; }

    // Builds the tool scene of ToolScene with `extra` roots and a recorder (id 90) that the
    // operation's events can be wired to with Mark().
    std::vector<engine::GameObject*> BuildTool(const std::string& operationJson, const std::string& extra = "") {
        return Build(ToolScene(operationJson, extra + R"(, {"id": 90, "name": "Recorder",
            "components": [{"id": 91, "type": "Recorder", "fields": {"label": "scene"}}]})"));
    }
    void Follow(office::ToothOperation* operation) {
        operation->OnMechanicProgress.Subscribe([progress = progress](float v) { progress->push_back(v); });
    }
    // Scene wiring of an event to the recorder: {"target": 90, ..., "argument": what}.
    static std::string Mark(const std::string& what) {
        return R"([{"target": 90, "type": "Recorder", "method": "Mark", "argument": ")" + what + R"("}])";
    }
    int Marks(const std::string& what) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), "scene:" + what));
    }
    // Puts the tool, picked up without a finger, so that its own origin is at `point`.
    static void HoldToolAt(office::ToothOperation* operation, engine::Vec3 point) {
        operation->ChangeHand(office::HandStep::Pick);
        operation->transform()->SetPosition(point);
    }
    // Puts the tool, picked up without a finger, so that its working point is at `point`.
    static void HoldTipAt(office::ToothOperation* operation, engine::Vec3 point) {
        operation->ChangeHand(office::HandStep::Pick);
        const engine::Vec3 offset = operation->WorkingPoint() - operation->transform()->position();
        operation->transform()->SetPosition(point - offset);
    }
};

}  // namespace testing_operations
