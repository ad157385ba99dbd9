#pragma once
// CustomDownEvent: a tappable sprite that blinks between two colours until it is pressed; the
// press raises onMouseDown.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "engine/render/sprite_renderer.h"

namespace office {

class CustomDownEvent : public engine::Behaviour {
    DENTIST_COMPONENT(CustomDownEvent, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<CustomDownEvent>& t);

    engine::SceneEvent<> onMouseDown;
    engine::Ref<engine::SpriteRenderer> currentSpriteRenderer;
    std::shared_ptr<engine::Sprite> startSprite;
    std::shared_ptr<engine::Sprite> secondSprite;
    engine::Color startColor = engine::Color::White();
    engine::Color endColor = engine::Color::White();
    engine::RoutineHandle indicatorBlinkroutine;

    void OnActivate() override;
    void OnPress(const engine::PointerEvent& event) override;

    virtual void HintTool(float blinkTime);
    virtual void StopHintTool(float indicatorBlinkTime);
    void ChangeRenderer(engine::SpriteRenderer* activeRenderer);
    void ChangeColor(float timeForChangingColor);
    void ChangeSprite(std::shared_ptr<engine::Sprite> nextSprite);

private:
    engine::Routine BlinkRoutine(float blinkTime);
    // Scene wiring names the sprite by its art path.
    void ChangeSpriteByPath(std::string path);
};

}  // namespace office
