/*
 * Tests each listed collider against one screen point and returns the hits in picking order, so
 * the front one is what the user sees on top.
 */
#include "engine/input/world_raycast.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/input/collider.h"
#include "engine/input/pointer_input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

std::vector<WorldHit> RaycastWorld(Vec2 screenPoint, const Camera& camera) {
    std::vector<WorldHit> hits;
    Vec3 origin = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    float cameraZ = camera.transform()->position().z;
    for (Collider* c : PointerInput::Get().colliders().items()) {
        WorldHit h;
        if (!c->Raycast(origin, h.point)) continue;
        h.collider = c;
        h.depth = h.point.z - cameraZ;
        const Renderer* r = c->GetComponent<Renderer>();
        if (!r) r = c->GetComponentInChildren<Renderer>();
        // Without a renderer the hit keeps layer -1 and order 0.
        if (r) {
            h.sortingLayer = r->sortingLayerIndex();
            h.sortingOrder = r->sortingOrder;
        }
        hits.push_back(h);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const WorldHit& a, const WorldHit& b) {
        // Depth counts only when layer and order are equal: layer 2, order 0 comes before layer 1,
        // order 9, even if it is farther away. Full ties keep the collider list's order.
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth < b.depth;
    });
    return hits;
}

}  // namespace engine
