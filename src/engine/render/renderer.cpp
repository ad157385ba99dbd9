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

Renderer::~Renderer() {
    if (Engine* e = Engine::Current())
        if (auto* rs = e->FindModule<RenderSystem>()) rs->renderers().Remove(this);
}

int Renderer::sortingLayerIndex() const {
    return std::max(ProjectSettings::Current().SortingLayerIndex(sortingLayerName), 0);
}

float Renderer::depth() const { return transform()->position().z; }

void Renderer::SetDrawnByCanvas(bool drawnByCanvas) {
    drawnByCanvas_ = drawnByCanvas;
    if (drawnByCanvas_) RenderSystem::Get().renderers().Remove(this);
    else if (active()) RenderSystem::Get().renderers().Add(this);
}

void Renderer::Activated() {
    Component::Activated();
    if (active() && !drawnByCanvas_) RenderSystem::Get().renderers().Add(this);
}

void Renderer::Deactivated() {
    Component::Deactivated();
    if (!active()) RenderSystem::Get().renderers().Remove(this);
}

}  // namespace engine
