/*
 * Reads the project's sorting layers on each call and overwrites a renderer's layer and order with
 * the topmost values.
 */
#include "office/topmost_sorting.h"

#include "engine/core/project.h"

namespace office {

std::string TopmostSortingLayer() {
    const auto& layers = engine::ProjectSettings::Current().sortingLayers;
    // back() needs a non-empty list, so the empty case is answered first.
    return layers.empty() ? std::string("Default") : layers.back();
}

void DrawOnTop(engine::Renderer& renderer) {
    renderer.sortingLayerName = TopmostSortingLayer();
    renderer.sortingOrder = kHeldSortingOrder;
}

}  // namespace office
