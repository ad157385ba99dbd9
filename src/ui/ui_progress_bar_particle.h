#pragma once
// UIProgressBarParticle: moves a particle effect along a progress bar, from startPoint at 0 to
// endPoint at 1; the effect shows only once the progress is past 0.01.
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace ui {

class UIProgressBarParticle : public engine::Behaviour {
    DENTIST_COMPONENT(UIProgressBarParticle, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<UIProgressBarParticle>& t);

    engine::Ref<engine::RectTransform> particlesRect;
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;
    float previousProgress = 0;  // last progress set

    void SetProgress(float progress);

    void OnCreate() override;
};

}  // namespace ui
