#pragma once
// Renderer: the base of everything drawn in the world. World renderers draw by sorting layer (the
// order of data/project.json "sortingLayers"), then sorting order, then depth (farther first),
// then the order in which they became active.
#include <string>

#include "engine/core/component.h"

namespace engine {

class Camera;
class DrawContext;

class Renderer : public Component {
    DENTIST_COMPONENT(Renderer, Component)
public:
    static void Reflect(TypeBuilder<Renderer>& t);
    ~Renderer() override;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Index of the sorting layer in the project's list (0 when the name is not listed).
    int sortingLayerIndex() const;
    // Distance from the camera plane used as the last sort key (farther draws first).
    float depth() const;

    virtual void Draw(DrawContext& context, const Camera& camera) = 0;

    // A renderer that a canvas graphic draws (a part of a skeleton on a canvas) stays off the
    // world's list.
    void SetDrawnByCanvas(bool drawnByCanvas);
    bool drawnByCanvas() const { return drawnByCanvas_; }
    // Advances time-driven state (particles) by a frame of game time.
    virtual void Advance(float) {}

protected:
    void Activated() override;
    void Deactivated() override;

private:
    bool drawnByCanvas_ = false;
};

}  // namespace engine
