#pragma once
// PointerInput: the engine module that reads the pointer device once a frame, in the Input phase,
// and then, in this order: raises the pointer hooks (press, drag, release, click) on what the
// pointers hit, UI first (PointerDispatcher); updates the touch-gesture fingers and their
// components (Gestures). The primary pointer is the earliest one still pressed (or the mouse
// while nothing is pressed); with multi-touch off only that one counts.
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/pointer_device.h"
#include "engine/core/component_list.h"

namespace engine {

class Collider;
class Gestures;
class PointerDispatcher;

struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 previousPosition;  // last frame's
    Vec2 pressPosition;
    bool down = false;  // went down this frame
    bool held = false;  // pressed now
    bool up = false;    // released this frame
    double pressTime = 0;
    Vec2 delta() const { return position - previousPosition; }
};

class PointerInput final : public EngineModule {
public:
    explicit PointerInput(Engine& engine);
    ~PointerInput() override;
    static PointerInput& Get();

    // The device sampled each frame (a scripted pointer until a backend sets one).
    void SetDevice(std::shared_ptr<PointerDevice> device);
    PointerDevice& device() { return *device_; }
    const std::shared_ptr<PointerDevice>& sharedDevice() const { return device_; }

    // The primary pointer.
    Vec2 position() const { return primary().position; }
    Vec2 delta() const { return primary().delta(); }
    bool down() const { return primary().down; }
    bool held() const { return primary().held; }
    bool up() const { return primary().up; }
    const Pointer& primary() const;
    // Pointers pressed now or released this frame (only the primary one with multi-touch off).
    const std::vector<Pointer>& pointers() const { return pointers_; }
    int touchCount() const;

    ComponentList<Collider>& colliders() { return colliders_; }
    Gestures& gestures() { return *gestures_; }
    PointerDispatcher& dispatcher() { return *dispatcher_; }

    // One frame of input (the Input phase runs it).
    void Update();

private:
    void Sample();

    Engine& engine_;
    std::shared_ptr<PointerDevice> device_;
    std::vector<PointerSample> samples_;
    std::vector<Pointer> pointers_;
    Pointer hover_;
    ComponentList<Collider> colliders_;
    std::unique_ptr<PointerDispatcher> dispatcher_;
    std::unique_ptr<Gestures> gestures_;
    Engine::SystemId system_ = 0;
};

}  // namespace engine
