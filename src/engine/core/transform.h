#pragma once
// Transform: position, rotation and scale relative to the parent, and the object's place in the
// hierarchy (parent, children, sibling order). Every game object has exactly one.
#include <string_view>

#include "engine/core/component.h"

namespace engine {

class Transform : public Component {
    DENTIST_COMPONENT(Transform, Component)
public:
    static void Reflect(TypeBuilder<Transform>& t);

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; Changed(); }
    Vec3 position() const;
    void SetPosition(Vec3 p);

    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    Quat rotation() const;
    void SetRotation(Quat q);
    // Euler angles in degrees; the angles last set are kept, so 370 reads back as 370.
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 degrees);

    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; Changed(); }
    // World scale, ignoring rotation.
    Vec3 lossyScale() const;

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vec3 TransformPoint(Vec3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }

    Transform* parent() const;
    // Moves the object under `parent` (null: the root of its scene). With worldPositionStays the
    // world position, rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // A descendant by name or "A/B" path, active or not.
    Transform* Find(std::string_view path) const;

    // Bumped at every change of this transform or an ancestor's hierarchy (for cached matrices).
    unsigned version() const { return version_; }

protected:
    void Changed() { ++version_; }
    virtual void OnParentChanged() {}

private:
    friend class GameObject;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localEuler_;
    Vec3 localScale_{1, 1, 1};
    unsigned version_ = 0;
};

}  // namespace engine
