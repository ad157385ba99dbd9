/*
 * Supplies the sort keys that the render system orders renderers by, and the list that active
 * renderers join.
 */
#include "engine/render/renderer.h"

#include "engine/core/project.h"
#include "engine/core/transform.h"
#include "engine/render/render_system.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(Renderer)

void Renderer::Reflect(TypeBuilder<Renderer>& t) {
    t.Field("sortingLayerName", &Renderer::sortingLayerName)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Method("SetEnabled", &Component::SetEnabled);
}

// Gives null when CurrentModule yields no render system, so callers must check.
ComponentList<Renderer>* Renderer::ActiveList(bool make) {
    RenderSystem* module = CurrentModule<RenderSystem>(make);
    return module ? &module->renderers() : nullptr;
}

int Renderer::sortingLayerIndex() const {
    // Raises a negative index to 0, which puts unknown names in the first layer.
    return std::max(ProjectSettings::Current().SortingLayerIndex(sortingLayerName), 0);
}

float Renderer::depth() const { return transform()->position().z; }

void Renderer::SetDrawnByCanvas(bool drawnByCanvas) {
    // Listable reads this flag, so it has to be set before the listing is updated.
    drawnByCanvas_ = drawnByCanvas;
    UpdateListing();
}

}  // namespace engine
