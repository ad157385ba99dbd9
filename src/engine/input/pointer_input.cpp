/*
 * Carries a list of pointers from frame to frame by matching the device's samples to last frame's
 * list by id. A new press enters with down and held set, stays held while its sample is pressed,
 * spends one frame with up set, and is then dropped. The hooks and the gestures both read the
 * finished list, so sampling must come first in a frame.
 */
#include "engine/input/pointer_input.h"

#include <algorithm>

#include "engine/input/gestures.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/input/scripted_pointer.h"
#include "engine/services/screen.h"

namespace engine {

PointerInput::PointerInput(Engine& engine)
    : engine_(engine), device_(std::make_shared<ScriptedPointer>()), dispatcher_(std::make_unique<PointerDispatcher>()),
      gestures_(std::make_unique<Gestures>()) {
    system_ = engine.AddSystem(EnginePhase::Input, [this] { Update(); });
}

// The registered system captures `this`, so it must not outlive the module.
PointerInput::~PointerInput() { engine_.RemoveSystem(system_); }

PointerInput& PointerInput::Get() { return Engine::Current()->Module<PointerInput>(); }

void PointerInput::SetDevice(std::shared_ptr<PointerDevice> device) {
    // A null device is replaced by an idle scripted one, so device_ can be used without a check.
    device_ = device ? std::move(device) : std::make_shared<ScriptedPointer>();
}

const Pointer& PointerInput::primary() const { return pointers_.empty() ? hover_ : pointers_.front(); }

int PointerInput::touchCount() const {
    return static_cast<int>(std::count_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.held; }));
}

void PointerInput::Sample() {
    device_->Sample(samples_);
    const bool multiTouch = ApplicationSettings::Get().multiTouchEnabled;
    const double now = engine_.time().time;
    std::erase_if(pointers_, [](const Pointer& p) { return !p.held; });  // released last frame
    std::vector<Pointer> next;
    for (Pointer p : pointers_) {
        auto s = std::find_if(samples_.begin(), samples_.end(), [&](const PointerSample& x) { return x.id == p.id; });
        p.previousPosition = p.position;
        p.down = false;
        // A pointer missing from the samples keeps its last position and counts as released there,
        // with a zero delta.
        if (s != samples_.end()) p.position = s->position;
        p.held = s != samples_.end() && s->pressed;
        p.up = !p.held;
        next.push_back(p);
    }
    for (const PointerSample& s : samples_) {
        if (!s.pressed) continue;
        bool known = std::any_of(next.begin(), next.end(), [&](const Pointer& p) { return p.id == s.id; });
        // With multi-touch off, a pointer lifted this frame still fills the only place. A second
        // finger already pressed is therefore taken one frame later, and its down flag is set
        // then.
        if (known || (!multiTouch && !next.empty())) continue;
        Pointer p;
        p.id = s.id;
        p.position = p.previousPosition = p.pressPosition = s.position;
        p.down = p.held = true;
        p.pressTime = now;
        next.push_back(p);
    }
    // Puts the earliest press at the front, where primary() looks; a stable sort keeps the
    // existing order for presses made in the same frame.
    std::stable_sort(next.begin(), next.end(), [](const Pointer& a, const Pointer& b) { return a.pressTime < b.pressTime; });
    pointers_ = std::move(next);

    // The hover pointer: the mouse (or the last pointer seen) while nothing is pressed.
    hover_.previousPosition = hover_.position;
    hover_.down = hover_.held = hover_.up = false;
    if (!pointers_.empty()) hover_.position = pointers_.front().position;
    else if (!samples_.empty()) hover_.position = samples_.front().position;
}

void PointerInput::Update() {
    Sample();
    dispatcher_->Dispatch(pointers_);
    gestures_->Update(pointers_);
}

}  // namespace engine
