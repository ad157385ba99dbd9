/*
 * Tests a ray running along +z from a given origin against box and circle shapes. The 2D shapes
 * share HitPlane, which brings the ray's point into local space, and then compare it with their
 * own outline; the 3D box clips the ray itself. ActiveList reaches the list kept by the current
 * engine's PointerInput module.
 */
#include "engine/input/collider.h"

#include <cmath>
#include <limits>

#include "engine/core/transform.h"
#include "engine/input/pointer_input.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(Collider)
DENTIST_REGISTER_COMPONENT(BoxCollider2D)
DENTIST_REGISTER_COMPONENT(CircleCollider2D)
DENTIST_REGISTER_COMPONENT(BoxCollider)

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& t) {
    t.Field("offset", &BoxCollider2D::offset).Field("size", &BoxCollider2D::size);
}
void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& t) {
    t.Field("offset", &CircleCollider2D::offset).Field("radius", &CircleCollider2D::radius);
}
void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
    t.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

ComponentList<Collider>* Collider::ActiveList(bool make) {
    PointerInput* module = CurrentModule<PointerInput>(make);
    return module ? &module->colliders() : nullptr;
}

// The ray runs along +z, so the hit keeps the origin's x and y and takes the object's world z. It
// is written before any test, so with the 2D shapes it means something only on a true result.
bool Collider::HitPlane(Vec3 origin, Vec2& local, Vec3& hit) const {
    hit = {origin.x, origin.y, transform()->position().z};
    Vec3 l = transform()->InverseTransformPoint(hit);
    if (!std::isfinite(l.x) || !std::isfinite(l.y)) return false;
    local = l.xy();
    return true;
}

bool BoxCollider2D::Raycast(Vec3 origin, Vec3& hit) const {
    Vec2 p;
    if (!HitPlane(origin, p, hit)) return false;
    return std::fabs(p.x - offset.x) <= size.x * 0.5f && std::fabs(p.y - offset.y) <= size.y * 0.5f;
}

bool CircleCollider2D::Raycast(Vec3 origin, Vec3& hit) const {
    Vec2 p;
    if (!HitPlane(origin, p, hit)) return false;
    return Vec2::Distance(p, offset) <= radius;
}

bool BoxCollider::Raycast(Vec3 origin, Vec3& hit) const {
    Mat4 toLocal = transform()->worldToLocalMatrix();
    Vec3 o = toLocal.MultiplyPoint(origin), d = toLocal.MultiplyVector({0, 0, 1});
    float tMin = -std::numeric_limits<float>::infinity(), tMax = std::numeric_limits<float>::infinity();
    const float lo[3] = {center.x - size.x / 2, center.y - size.y / 2, center.z - size.z / 2};
    const float hi[3] = {center.x + size.x / 2, center.y + size.y / 2, center.z + size.z / 2};
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces either lies between them or misses; this also
        // avoids dividing by zero.
        if (std::fabs(ds[i]) < 1e-9f) {
            if (os[i] < lo[i] || os[i] > hi[i]) return false;
            continue;
        }
        float t0 = (lo[i] - os[i]) / ds[i], t1 = (hi[i] - os[i]) / ds[i];
        // Each axis narrows the stretch inside the box. From z = -10 towards an unrotated,
        // unscaled unit box at the world origin, z gives 9.5 to 10.5, so the hit is at z = -0.5.
        tMin = std::max(tMin, std::min(t0, t1));
        tMax = std::min(tMax, std::max(t0, t1));
    }
    if (tMax < tMin || tMax < 0) return false;
    // An origin inside the box has a negative tMin, and the hit is then the origin itself.
    float t = std::max(tMin, 0.0f);
    // The local ray parameter is the world one: the ray was mapped by the same affine matrix.
    hit = origin + Vec3(0, 0, 1) * t;
    return true;
}

}  // namespace engine
