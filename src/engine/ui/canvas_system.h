#pragma once
// CanvasSystem: the engine module of the UI. It lays the canvases out, draws them over the world
// (canvases by sortingOrder; inside one, the hierarchy depth-first, children over parents) and
// answers which graphics lie under a screen point, topmost first. A change of the screen's size
// lays every canvas out again at once.
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/component_list.h"
#include "engine/core/event.h"

namespace engine {

class Canvas;
class Graphic;
class DrawContext;

class CanvasSystem final : public EngineModule {
public:
    explicit CanvasSystem(Engine& engine);
    static CanvasSystem& Get();

    ComponentList<Canvas>& canvases() { return canvases_; }
    // Root canvases in drawing order.
    std::vector<Canvas*> SortedCanvases() const;
    void UpdateLayout();
    void Draw(DrawContext& context);

    // Raycast-target graphics under a screen point (pixels, origin bottom-left), topmost first;
    // graphics under a canvas group that does not block raycasts are skipped.
    std::vector<Graphic*> RaycastAll(Vec2 screenPoint);
    Graphic* Raycast(Vec2 screenPoint);

private:
    ComponentList<Canvas> canvases_;
    Connection screenChanged_;
};

}  // namespace engine
