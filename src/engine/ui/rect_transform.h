#pragma once
// RectTransform: the transform of a UI element. The element's rectangle is placed in its parent's
// rectangle by anchors (fractions of the parent's size), a pivot (fraction of its own size) and the
// anchored position (from the anchor reference point to the pivot); its size is the parent's size
// times (anchorMax - anchorMin) plus sizeDelta. Units are canvas units (reference pixels on a
// canvas that scales with the screen). The transform's local position is kept in step: moving the
// object through the Transform interface moves its anchored position too.
// Data: "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//                     "anchoredPosition": [0, 0], "sizeDelta": [100, 100], "rotation": ..., "scale": ...}
#include "engine/core/rect.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_targets.h"

namespace engine {

class RectTransform : public Transform, public IAnchoredPositionTarget {
    DENTIST_COMPONENT(RectTransform, Transform)
public:
    static void Reflect(TypeBuilder<RectTransform>& t);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 v) override;
    Vec2 GetAnchoredPosition() const override { return anchoredPosition(); }

    // The element's size and its rectangle in its own local space (the pivot at the origin).
    Vec2 size() const;
    Rect rect() const;

    // Brings the local position in line with the anchored position (after the parent's size changed).
    void SyncLayout();

protected:
    void OnParentChanged() override;

private:
    Vec2 AnchorReference() const;
    void Sync() const;

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_{100, 100};
    mutable Vec2 anchoredPosition_;
    mutable Vec2 lastReference_;
    mutable unsigned syncedVersion_ = 0;
    mutable bool synced_ = false;
};

}  // namespace engine
