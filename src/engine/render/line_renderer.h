#pragma once
// LineRenderer: a straight line between two points, its width and colour running from the start
// to the end, with optional round caps. Points are in world space, or in the object's space when
// useWorldSpace is false.
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
    DENTIST_COMPONENT(LineRenderer, Renderer)
public:
    static void Reflect(TypeBuilder<LineRenderer>& t);

    Vec3 startPosition;
    Vec3 endPosition{1, 0, 0};
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
    int capVertices = 0;  // points on each round cap (0: square ends)

    void SetPosition(int index, Vec3 p) { (index == 0 ? startPosition : endPosition) = p; }
    Vec3 GetPosition(int index) const { return index == 0 ? startPosition : endPosition; }

    void Draw(DrawContext& context, const Camera& camera) override;
};

}  // namespace engine
