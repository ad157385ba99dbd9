#pragma once
// A tool fixture with an office: the driver seats a queued patient (the crocodile has fangs, the
// bear none) and carries a mouth of four teeth, tooth 1 with a fang picture. The mouth is shown
// at once; the fixture waits until the patient sits still. Operations that make their targets under the mouth are built inactive, given their
// targets template and then switched on (see MakeOperation).
#include <memory>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../office/tool_fixture.h"
#include "engine/core/resources.h"
#include "office/character_mouth.h"
#include "office/dentist_game_manager.h"
#include "shell/player_data.h"

namespace testing_operations {

struct MouthFixture : testing_office::ToolFixture {
    std::vector<std::string> journal;
    std::vector<engine::GameObject*> roots;

    MouthFixture() { testing_core::Recorder::journal = &journal; }
    ~MouthFixture() override { testing_core::Recorder::journal = nullptr; }

    static std::string TeethJson() {
        std::string teeth, list;
        for (int i = 0; i < 4; ++i) {
            const int id = 300 + 20 * i;
            teeth += fmt::format(
                R"(, {{"id": {0}, "name": "Tooth{1}", "transform": {{"position": [{2}, 0, 0]}},
                  "components": [{{"id": {3}, "type": "Tooth", "fields": {{"toothHintView": {4}, "outlineStartViewObject": {5},
                      "outlineFillSpriteObject": {6}{7}}}}}],
                  "children": [
                    {{"id": {8}, "name": "Hint", "components": [{{"id": {4}, "type": "SpriteRenderer"}}, {{"type": "ToothHint"}}]}},
                    {{"id": {5}, "name": "Outline", "components": [{{"type": "SpriteRenderer"}}]}},
                    {{"id": {6}, "name": "Arc", "components": [{{"type": "SpriteRenderer", "fields": {{"material": {{"shader": "Sprites/RadialArc"}}}}}}]}},
                    {{"id": {9}, "name": "Fang", "components": [{{"id": {10}, "type": "SpriteRenderer", "fields": {{"sortingOrder": 3}}}}]}}]}})",
                id, i, -3 + 2 * i, id + 1, id + 3, id + 4, id + 5, i == 1 ? fmt::format(R"(, "fang": {})", id + 7) : "",
                id + 2, id + 6, id + 7);
            list += fmt::format("{}{}", i ? ", " : "", id + 1);
        }
        return R"(, {"id": 200, "name": "Office", "components": [{"id": 201, "type": "DentistGameManager",
                    "fields": {"skeletonCharacterMouth": 211, "endCameraGamePos": [0, 0, -10]}}]},
                 {"id": 210, "name": "Mouth", "components": [{"id": 211, "type": "CharacterMouth", "fields": {"tooth": [)" +
               list + "]}}], \"children\": [" + teeth.substr(1) + "]}";
    }

    // Builds the tool scene (the tool inactive) with the office and `extra` roots, gives the
    // operation its targets template and switches the tool on.
    template <typename Operation>
    Operation* MakeOperation(const std::string& operationJson, const std::string& extra,
                             std::shared_ptr<engine::Template> Operation::*templateField, const char* templateJson,
                             bool fangs) {
        shell::PlayerData::Instance()->indexesOfPlacesCharactersReception->SetValue(
            shell::IndexesOfPlaces{{fangs ? "crocodile" : "bear"}});
        std::string json = ToolScene(operationJson, TeethJson() + extra);
        json.replace(json.find(R"("name": "Tool",)"), 15, R"("name": "Tool", "active": false,)");
        roots = Build(json);
        engine::GameObject* mouth = office::DentistGameManager::Instance()->skeletonCharacterMouth->gameObject();
        mouth->SetActive(true);
        mouth->transform()->SetLocalScale({1, 1, 1});
        auto op = roots.at(0)->GetComponent<Operation>();
        auto targets = std::make_shared<engine::Template>();
        targets->file = "Targets.json";
        targets->object = std::make_shared<const engine::Json>(engine::Json::parse(templateJson));
        op->*templateField = targets;
        roots.at(0)->SetActive(true);
        Seconds(2);  // the patient has sat down
        return op;
    }

    office::Tooth* ToothAt(int index) const {
        return office::DentistGameManager::Instance()->skeletonCharacterMouth->GetToothByIndex(index);
    }
    // A piece moved (without a finger) so that it lies on a world point.
    static void Put(engine::Component* piece, engine::Vec3 world) { piece->transform()->SetPosition(world); }
};

}  // namespace testing_operations
