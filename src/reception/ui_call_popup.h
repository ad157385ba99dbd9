#pragma once
// UICallPopup: a plain phone popup. Opening it pauses the music (which stays paused after it
// closes); its close button plays the closing animation and then hides it.
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/image.h"

namespace reception {

class UICallPopup : public engine::Behaviour {
    DENTIST_COMPONENT(UICallPopup, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<UICallPopup>& t);

    engine::Ref<engine::Image> popupImage;
    std::vector<engine::Ref<engine::TweenAnimation>> closePopupAnimations;
    engine::Ref<engine::Image> closeButtonImage;

    engine::Image* PopupImage() const { return popupImage.Get(); }

    void OnActivate() override;
    void ClosePopup();

private:
    static engine::Routine HideAfter(engine::Ref<UICallPopup> self, double seconds);
};

}  // namespace reception
