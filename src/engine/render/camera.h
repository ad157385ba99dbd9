#pragma once
// Camera: an orthographic view along +z. orthographicSize is half the height of the view in world
// units (5.4 shows the reference 19.2 x 10.8 units on a 16:9 screen). The main camera is the first
// active camera tagged "MainCamera". Screen points are pixels with the origin at the bottom-left;
// a screen point's z is its depth: the distance in front of the camera along the view.
#include "engine/core/listed_while_active.h"

namespace engine {

class Camera : public ListedWhileActive<Camera> {
    DENTIST_COMPONENT(Camera, ListedWhileActive<Camera>)
public:
    static void Reflect(TypeBuilder<Camera>& t);
    // The list of active ones in the current engine (see ListedWhileActive).
    static ComponentList<Camera>* ActiveList(bool make);

    float orthographicSize = 5.4f;
    Color backgroundColor{0.18f, 0.16f, 0.26f, 1};
    float depth = 0;  // cameras draw in rising depth

    static Camera* main();

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // Output pixels per world unit.
    float pixelsPerUnit() const;
    // The world rectangle the camera shows, as (width, height).
    Vec2 viewSize() const;
};

}  // namespace engine
