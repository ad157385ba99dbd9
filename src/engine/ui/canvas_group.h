#pragma once
// CanvasGroup: fades a UI subtree (alpha multiplies down the tree) and switches its input:
// interactable = false makes its selectables ignore presses, blocksRaycasts = false lets presses
// pass through its graphics to whatever lies beneath.
#include "engine/core/component.h"
#include "engine/tween/tween_targets.h"

namespace engine {

class CanvasGroup : public Component, public IAlphaTarget {
    DENTIST_COMPONENT(CanvasGroup, Component)
public:
    static void Reflect(TypeBuilder<CanvasGroup>& t);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }

    // Whether the groups on `object` and above it let selectables there react.
    static bool AllowsInteraction(const GameObject* object);
};

}  // namespace engine
