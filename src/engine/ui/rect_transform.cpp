/*
 * Computes a UI element's size and position from its parent, and keeps the anchored position and
 * the transform's local position in agreement. Sizes are worked out on demand up the chain of
 * parents; positions are stored, and Sync reconciles them. The version number recorded at the last
 * Sync tells whether the transform has been changed from outside since.
 */
#include "engine/ui/rect_transform.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(RectTransform)

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
}

namespace {
// Null for a missing or plain parent; the size is then sizeDelta alone and the anchor reference is
// the origin.
const RectTransform* ParentRect(const Transform* t) {
    Transform* p = t->parent();
    return p && p->GetType().IsA(RectTransform::StaticType()) ? static_cast<const RectTransform*>(p) : nullptr;
}
}  // namespace

Vec2 RectTransform::size() const {
    const RectTransform* parent = ParentRect(this);
    Vec2 parentSize = parent ? parent->size() : Vec2{};
    // In a parent 800 wide, anchors 0.25 and 0.75 with a sizeDelta of -20 give 400 - 20 = 380.
    return {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect(this);
    if (!parent) return {};
    Rect pr = parent->rect();
    // The pivot picks a point between the anchors: in a parent 200 wide with a centred pivot,
    // anchors 0 and 1 and an own pivot of 0.25 give -100 + 50 = -50.
    return {pr.x + pr.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            pr.y + pr.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

// The local position is derived from the anchored position; a change made to the local position
// from outside (a drag, a tween of the position) is read back into the anchored position first.
void RectTransform::Sync() const {
    auto* self = const_cast<RectTransform*>(this);
    // The outside move was made against the old reference, so that one is subtracted, not the new
    // one. Before the first sync the stored anchored position wins.
    if (synced_ && version() != syncedVersion_) anchoredPosition_ = localPosition().xy() - lastReference_;
    Vec2 reference = AnchorReference();
    Vec3 wanted{reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, localPosition().z};
    if (!(localPosition() == wanted)) self->SetLocalPosition(wanted);
    lastReference_ = reference;
    // Read after SetLocalPosition, so that this method's own write is not taken for an outside
    // move next time.
    syncedVersion_ = version();
    synced_ = true;
}

void RectTransform::SyncLayout() { Sync(); }

Vec2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    // Without this first sync, a pending outside move would be read back by the second one and
    // overwrite v.
    Sync();
    anchoredPosition_ = v;
    Sync();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    Sync();
    anchorMin_ = v;
    Sync();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    Sync();
    anchorMax_ = v;
    Sync();
}

void RectTransform::SetPivot(Vec2 v) {
    Sync();
    pivot_ = v;
    Sync();
}

// Children anchored to this size are not moved here; they follow at their own next sync.
void RectTransform::SetSizeDelta(Vec2 v) {
    Sync();
    sizeDelta_ = v;
    Sync();
}

void RectTransform::OnParentChanged() {
    // Keep where the transform put the object, expressed against the new parent.
    lastReference_ = AnchorReference();
    // A local x of 30 against a reference of -50 becomes an anchored x of 80, and the object stays
    // put.
    anchoredPosition_ = localPosition().xy() - lastReference_;
    syncedVersion_ = version();
    synced_ = true;
}

}  // namespace engine
