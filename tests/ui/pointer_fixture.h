#pragma once
// A headless engine with a scripted pointer and a main camera, for game components that react to
// presses, touches and time.
#include <memory>

#include "engine/core/core_fixture.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_input.h"
#include "engine/input/scripted_pointer.h"
#include "engine/render/camera.h"

namespace testing_game {

struct PointerFixture : testing_core::EngineFixture {
    std::shared_ptr<engine::ScriptedPointer> pointer = std::make_shared<engine::ScriptedPointer>();
    engine::Camera* camera = nullptr;

    PointerFixture() {
        engine::PointerInput::Get().SetDevice(pointer);
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
    }
    void Seconds(double s) { Frame(static_cast<int>(s * 60 + 0.5)); }
    // The screen point of a world position.
    engine::Vec2 ScreenOf(engine::Vec3 world) const {
        engine::Vec3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
};

}  // namespace testing_game
