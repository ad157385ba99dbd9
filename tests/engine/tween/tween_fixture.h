/*
 * Gives the tween tests a stepped engine with one object to move, a log of callbacks, and a
 * component that keeps colour, fill and anchored position as plain fields. A test starts a tween
 * on the transform or the graphic, steps frames, then reads the value back or compares the log.
 */
#pragma once
// An engine stepped at 1/60 s, objects to tween, and a graphic that takes every target tween.
#include <string>
#include <vector>

#include "engine/core/core_fixture.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_targets.h"
#include "engine/tween/tweening.h"

namespace testing_tween {

class FakeGraphic : public engine::Component, public engine::IColorTarget, public engine::IFillTarget,
                    public engine::IAnchoredPositionTarget {
    DENTIST_COMPONENT(FakeGraphic, engine::Component)
public:
    engine::Color color;
    float fill = 0;
    engine::Vec2 anchored;
    engine::Color GetColor() const override { return color; }
    void SetColor(engine::Color c) override { color = c; }
    float GetFillAmount() const override { return fill; }
    void SetFillAmount(float f) override { fill = f; }
    engine::Vec2 GetAnchoredPosition() const override { return anchored; }
    void SetAnchoredPosition(engine::Vec2 p) override { anchored = p; }
};

struct TweenFixture : testing_core::EngineFixture {
    std::vector<std::string> events;
    engine::GameObject* object = engine::GameObject::Create("Tweened");
    // Reads object, so it has to stay declared after it; the base fixture is built before both.
    engine::Transform* transform = object->transform();

    engine::TweenManager& manager() { return engine.Module<engine::TweenManager>(); }
    // Records "<label>@<frame>" for each callback.
    std::function<void()> Mark(std::string label) {
        // The frame number is read when the callback runs, not when Mark is called, so the entry
        // tells when the event fired. The label is copied, but the fixture is held by pointer.
        return [this, label] { events.push_back(label + "@" + std::to_string(engine.time().frameCount)); };
    }
    float X() const { return transform->localPosition().x; }
};

}  // namespace testing_tween
