#pragma once
// Toggle: an on/off switch flipped by a click. `graphic` (the check mark, or the "on" picture) is
// shown while it is on; onValueChanged carries the new value.
#include "engine/core/scene_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle : public Selectable {
    DENTIST_COMPONENT(Toggle, Selectable)
public:
    static void Reflect(TypeBuilder<Toggle>& t);

    Ref<Graphic> graphic;
    SceneEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnClick(const PointerEvent& e) override;

protected:
    void OnActivate() override;

private:
    void ShowState();
    bool isOn_ = true;
};

}  // namespace engine
