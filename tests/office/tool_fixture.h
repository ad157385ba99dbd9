#pragma once
// A tool on a 1920 x 1080 screen seen by a camera at (0, 0, -10) with 100 pixels per world unit,
// so world (x, y) is screen (960 + 100 x, 540 + 100 y). A scripted pointer plays the finger.
#include <memory>
#include <string>

#include "engine/core/core_fixture.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_input.h"
#include "engine/input/scripted_pointer.h"
#include "engine/render/camera.h"
#include "office/tooth_operation.h"

namespace testing_office {

struct ToolFixture : testing_core::EngineFixture {
    std::shared_ptr<engine::ScriptedPointer> pointer = std::make_shared<engine::ScriptedPointer>();

    ToolFixture() {
        engine::PointerInput::Get().SetDevice(pointer);
        engine::GameObject* camera = engine::GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
    }

    static engine::Vec2 Screen(engine::Vec3 world) { return {960 + 100 * world.x, 540 + 100 * world.y}; }
    void Seconds(double s) { Frame(static_cast<int>(s * 60 + 0.5)); }
    // Press at a world point; drag the pressed pointer to another in steps of a frame each.
    void PressAt(engine::Vec3 world) { PressAtScreen(Screen(world)); }
    void DragTo(engine::Vec3 world, int frames = 10) {
        const engine::Vec2 from = pointerAt_;
        const engine::Vec2 to = Screen(world);
        for (int i = 1; i <= frames; ++i) {
            pointer->MoveTo(engine::Lerp(from, to, static_cast<float>(i) / frames));
            Frame();
        }
        pointerAt_ = to;
    }
    void Release() {
        pointer->Release();
        Frame();
    }
    void PressAtScreen(engine::Vec2 screen) {
        pointerAt_ = screen;
        pointer->Press(screen);
        Frame();
    }

    // The tool's scene: a tool with a collider, its graphic (with the pick-up anchor and the
    // working point), a hint, an indicator, an icon and a progress ring. `operationJson` is the
    // operation component's entry; `extra` adds root objects.
    static std::string ToolScene(const std::string& operationJson, const std::string& extra = "") {
        return R"([{"id": 1, "name": "Tool", "transform": {"position": [-5, -3, 0]},
          "components": [{"id": 2, "type": "BoxCollider2D", "fields": {"size": [2, 2]}}, )" +
               operationJson + R"(],
          "children": [
            {"id": 10, "name": "Graphic", "children": [
               {"id": 11, "name": "Anchor", "transform": {"position": [0, 0.5, 0]}},
               {"id": 12, "name": "Tip", "transform": {"position": [0, 1, 0]}}]},
            {"id": 20, "name": "Hint", "active": false, "transform": {"position": [0, 0.5, 0]}},
            {"id": 30, "name": "Indicator", "components": [{"id": 31, "type": "SpriteRenderer"}]},
            {"id": 40, "name": "Icon"},
            {"id": 50, "name": "Ring", "components": [
               {"id": 51, "type": "SpriteRenderer", "fields": {"material": {"shader": "Sprites/RadialArc"}}},
               {"id": 52, "type": "SpriteRadialFillProgressBar", "fields": {"radialFillMaterial": 51}}]}]})" +
               extra + "]";
    }
    // The base fields every test tool sets.
    static std::string BaseFields() {
        return R"("graphicObject": 10, "afterPressedInstrumentPosAndRotation": 11, "toolWorkAreaObject": 12,
          "hintObject": 20, "indicatorSpriteRenderer": 31, "iconObject": 40, "toolProgressBar": 52,
          "leftRotationZ": 30, "rightRotationZ": -30, "hintColor": "#FF0000")";
    }

private:
    engine::Vec2 pointerAt_;
};

}  // namespace testing_office
