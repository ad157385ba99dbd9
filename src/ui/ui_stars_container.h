#pragma once
// UIStarsContainer: the row of tappable stars of the rate-us block. Every activation shows no star
// picked and disables the settings panel's rate button; picking a star enables it.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace ui {

class UIStarsContainer : public engine::Behaviour {
    DENTIST_COMPONENT(UIStarsContainer, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<UIStarsContainer>& t);

    std::vector<engine::Ref<engine::Image>> starImages;  // left to right
    std::shared_ptr<engine::Sprite> activeStarSprite;
    std::shared_ptr<engine::Sprite> disabledStarSprite;
    int SelectedStarsCount = 0;  // the stars picked, read by the rate-us block

    void OnActivate() override;
    void SelectStarsCount(int starNumber);
};

}  // namespace ui
