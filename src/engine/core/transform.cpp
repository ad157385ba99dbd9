/*
 * Keeps an object's placement relative to its parent and derives world values on demand by walking
 * up the parent chain. The parent link and child list live in the game object, so reparenting and
 * reordering here edit those lists or the scene's roots. World setters convert into the parent's
 * space and store the result through the local setters, which bump the version counter. Nothing
 * world-space is cached, so each world read costs one step per ancestor.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/scene.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(Transform)

void Transform::Reflect(TypeBuilder<Transform>& t) {
    // Rotation goes through its setter because the angles and the quaternion are stored side by
    // side and must change together.
    t.Field("position", &Transform::localPosition_)
        .Property("rotation", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
        .Field("scale", &Transform::localScale_);
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    Transform* p = parent();
    // The parent's matrix stands on the left: a point gets the local transform first, then each
    // ancestor's up to the root.
    return p ? p->localToWorldMatrix() * local : local;
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetLocalRotation(Quat q) {
    localRotation_ = q;
    localEuler_ = q.EulerAngles();
    Changed();
}

Quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat q) {
    Transform* p = parent();
    // Solves parent * local = q for local, so rotation() gives q back.
    SetLocalRotation(p ? p->rotation().Inverse() * q : q);
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    localEuler_ = degrees;
    localRotation_ = Quat::Euler(degrees);
    Changed();
}

// A root returns the stored angles, so 370 stays 370; under a parent they are recomputed from the
// combined quaternion and may read differently.
Vec3 Transform::eulerAngles() const { return parent() ? rotation().EulerAngles() : localEuler_; }

void Transform::SetEulerAngles(Vec3 degrees) {
    if (!parent()) SetLocalEulerAngles(degrees);
    else SetRotation(Quat::Euler(degrees));
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vec3::Scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (target == self->parent() && target) return;
    // IsChildOf counts the transform itself, so this also stops an object from becoming its own
    // parent.
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // World values must be read before Detach, while the old parent chain still defines them.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();

    Scene* scene = target ? target->scene() : self->scene();
    // From here this local owns the object until the new parent's list or the scene takes it.
    std::unique_ptr<GameObject> owned = self->Detach();
    if (!owned) return;
    if (target) {
        self->parent_ = target;
        self->SetSceneRecursive(target->scene());
        target->children_.push_back(std::move(owned));
    } else {
        self->SetSceneRecursive(scene);
        scene->AddRoot(std::move(owned));
    }
    // The new parent link is already set, so these setters convert into the new parent's space.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = newParent ? newParent->lossyScale() : Vec3::One();
        // World scale 6 under a parent scale of 2 gives local 3; a zero parent axis keeps the
        // world value, avoiding a division by zero.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    Changed();
    OnParentChanged();
    bool parentActive = target ? target->activeInHierarchy() : true;
    self->PropagateActive(parentActive);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
    auto& kids = gameObject()->children();
    return (index >= 0 && index < static_cast<int>(kids.size())) ? kids[index]->transform() : nullptr;
}

namespace {
template <typename List>
int IndexIn(const List& list, const GameObject* o) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == o) return static_cast<int>(i);
    return -1;
}
template <typename List>
void MoveTo(List& list, int from, int to) {
    // The target is the final index, counted after removal: moving A from 0 to 2 in A B C D gives
    // B C A D. Clamping lets SetAsLastSibling pass a huge index.
    to = std::clamp(to, 0, static_cast<int>(list.size()) - 1);
    auto item = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(item));
}
}  // namespace

int Transform::GetSiblingIndex() const {
    GameObject* self = gameObject();
    if (self->parent()) return IndexIn(self->parent()->children_, self);
    return self->scene() ? self->scene()->RootIndex(self) : 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* self = gameObject();
    int from = GetSiblingIndex();
    if (from < 0) return;
    if (self->parent()) MoveTo(self->parent()->children_, from, index);
    else if (self->scene()) self->scene()->MoveRoot(self, index);
    Changed();
}

Transform* Transform::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& k : gameObject()->children()) {
        if (k->name() != head) continue;
        if (slash == std::string_view::npos) return k->transform();
        // A failed branch doesn't end the search: for "A/B", a first A without B falls through to
        // the next sibling named A.
        if (Transform* t = k->transform()->Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

}  // namespace engine
