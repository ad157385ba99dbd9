#pragma once
// Renderer: the base of everything drawn in the world. World renderers draw by sorting layer (the
// order of data/project.json "sortingLayers"), then sorting order, then depth (farther first),
// then the order in which they became active.
#include <string>

#include "engine/core/listed_while_active.h"

namespace engine {

class Camera;
class DrawContext;

class Renderer : public ListedWhileActive<Renderer> {
    DENTIST_COMPONENT(Renderer, ListedWhileActive<Renderer>)
public:
    static void Reflect(TypeBuilder<Renderer>& t);
    // The list of active ones in the current engine (see ListedWhileActive).
    static ComponentList<Renderer>* ActiveList(bool make);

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

private:
    friend class ListedWhileActive<Renderer>;
    bool Listable() const { return !drawnByCanvas_; }
    bool drawnByCanvas_ = false;
};

}  // namespace engine
