#pragma once
// GameObject: a named node of a scene with one Transform, ordered children and components.
//
// Hooks: OnCreate runs once, the first time the object is active in the hierarchy; OnActivate
// follows at once and again at every later activation. A subtree is processed depth-first in
// child order, each object's components in order (create + activate per component).
// Deactivation runs OnDeactivate on the subtree's enabled components and stops their routines.
// Destroy() is deferred to the end of the frame, when OnDeactivate and OnDispose run.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/reflection.h"

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject final : public Object {
public:
    static const TypeInfo& StaticType();
    const TypeInfo& GetType() const override { return StaticType(); }

    // A new active object at the root of the active scene (or under `parent`).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    bool destroyed() const { return destroyPending_; }
    // "Root/Child/Grandchild".
    std::string Path() const;

    template <typename T> T* AddComponent() { return static_cast<T*>(AddComponent(std::unique_ptr<Component>(new T()))); }
    Component* AddComponent(const TypeInfo& type);
    Component* AddComponent(std::unique_ptr<Component> component);

    Component* GetComponent(const TypeInfo& type) const;
    template <typename T> T* GetComponent() const { return static_cast<T*>(GetComponent(T::StaticType())); }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        CollectComponents(T::StaticType(), out, false, false);
        return out;
    }
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectComponents(T::StaticType(), out, true, includeInactive, true);
        return out.empty() ? nullptr : out.front();
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectComponents(T::StaticType(), out, true, includeInactive);
        return out;
    }
    template <typename T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* c = o->GetComponent<T>()) return c;
        return nullptr;
    }

    // Finds an active object by name, or by path "A/B/C" from a root, among the loaded scenes.
    static GameObject* Find(std::string_view nameOrPath);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // Components of a type on objects of the loaded scenes (active ones unless includeInactive).
    template <typename T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        CollectAllOfType(T::StaticType(), includeInactive, [&](Component* c) { out.push_back(static_cast<T*>(c)); });
        return out;
    }
    template <typename T> static T* FindObjectOfType(bool includeInactive = false) {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class SceneLoader;
    friend class Engine;
    friend class Component;
    explicit GameObject(std::string name, const TypeInfo* transformType = nullptr);

    template <typename T>
    void CollectComponents(const TypeInfo& type, std::vector<T*>& out, bool recursive, bool includeInactive,
                           bool firstOnly = false) const {
        CollectComponentsImpl(type, recursive, includeInactive, firstOnly,
                              [&](Component* c) { out.push_back(static_cast<T*>(c)); });
    }
    bool CollectComponentsImpl(const TypeInfo& type, bool recursive, bool includeInactive, bool firstOnly,
                               const std::function<void(Component*)>& add) const;
    static void CollectAllOfType(const TypeInfo& type, bool includeInactive, const std::function<void(Component*)>& add);

    // Recomputes activeInHierarchy for this subtree and runs the hooks of what changed.
    void PropagateActive(bool parentActive);
    void SetSceneRecursive(Scene* scene);
    // Moves ownership of this object from its parent (or scene root list) out.
    std::unique_ptr<GameObject> Detach();
    void MarkDestroyed();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::size_t rootIndex_ = 0;  // the place among its scene's roots, while it is one (see Scene)
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
