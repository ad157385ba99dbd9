#pragma once
// Colliders: the shapes pointer presses hit in the world. The 2D shapes lie in their object's
// plane (offset/size or radius in the object's local space); the 3D box is hit by the view ray.
// A collider switched off (enabled = false) is not hit.
#include "engine/core/listed_while_active.h"

namespace engine {

class Collider : public ListedWhileActive<Collider> {
    DENTIST_COMPONENT(Collider, ListedWhileActive<Collider>)
public:
    static void Reflect(TypeBuilder<Collider>&) {}
    // The list of active ones in the current engine (see ListedWhileActive).
    static ComponentList<Collider>* ActiveList(bool make);

    // Where the ray from `origin` along +z enters the shape (world space); false when it misses.
    virtual bool Raycast(Vec3 origin, Vec3& hit) const = 0;

protected:
    // A 2D shape test: the ray meets the object's plane; `local` is that point in local space.
    bool HitPlane(Vec3 origin, Vec2& local, Vec3& hit) const;
};

class BoxCollider2D : public Collider {
    DENTIST_COMPONENT(BoxCollider2D, Collider)
public:
    static void Reflect(TypeBuilder<BoxCollider2D>& t);
    Vec2 offset;
    Vec2 size{1, 1};
    bool Raycast(Vec3 origin, Vec3& hit) const override;
};

class CircleCollider2D : public Collider {
    DENTIST_COMPONENT(CircleCollider2D, Collider)
public:
    static void Reflect(TypeBuilder<CircleCollider2D>& t);
    Vec2 offset;
    float radius = 0.5f;
    bool Raycast(Vec3 origin, Vec3& hit) const override;
};

class BoxCollider : public Collider {
    DENTIST_COMPONENT(BoxCollider, Collider)
public:
    static void Reflect(TypeBuilder<BoxCollider>& t);
    Vec3 center;
    Vec3 size{1, 1, 1};
    bool Raycast(Vec3 origin, Vec3& hit) const override;
};

}  // namespace engine
