/*
 * Builds the tree of game objects, switches subtrees on and off, and searches it. One unique_ptr
 * owns each object, held by its parent's children_ or its scene's roots, while parent_ and scene_
 * are plain back pointers that have to agree with it. Activation goes through PropagateActive,
 * which calls component hooks only when the stored activeInHierarchy_ would change. Those hooks
 * may edit the tree, so an object is linked and given its scene before they run.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"

namespace engine {

const TypeInfo& GameObject::StaticType() {
    static TypeInfo info = [] {
        TypeInfo t;
        t.name = "GameObject";
        // Scene events switch objects on and off: {"target": <object id>, "method": "SetActive", "argument": false}.
        t.methods.push_back({"SetActive", [](void* o, const Variant& active) {
                                 // The void pointer must have been made from an Object*, so it
                                 // goes back through that type before the downcast.
                                 static_cast<GameObject*>(static_cast<Object*>(o))->SetActive(VariantAs<bool>(active));
                             }});
        return t;
    }();
    return info;
}

// The transform is always component 0, and transform_ is a non-owning shortcut to it.
// transformType must be creatable and derive from Transform, as the cast is unchecked. No hook
// runs yet: the object is inactive until PropagateActive.
GameObject::GameObject(std::string name, const TypeInfo* transformType) : name_(std::move(name)) {
    const TypeInfo& type = transformType ? *transformType : Transform::StaticType();
    auto t = type.create();
    t->owner_ = this;
    transform_ = static_cast<Transform*>(t.get());
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children die while this object's components still exist. Member order alone would destroy
    // components_ first.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    if (parent) {
        GameObject* p = parent->gameObject();
        raw->parent_ = p;
        raw->SetSceneRecursive(p->scene_);
        p->children_.push_back(std::move(object));
        // Under an inactive parent this changes nothing, and the hooks wait until the parent is
        // activated.
        raw->PropagateActive(p->activeInHierarchy_);
    } else {
        Scene* scene = Engine::Current()->scenes().GetActiveScene();
        if (!scene) scene = Engine::Current()->scenes().persistentScene();
        raw->SetSceneRecursive(scene);
        scene->AddRoot(std::move(object));
        raw->PropagateActive(true);
    }
    return raw;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Only the flag is kept. Propagating now would run the deactivation hooks before the deferred
    // destruction does.
    if (destroyPending_) return;
    // A root counts as having an active parent once it is in a scene; outside a scene it stays
    // inactive.
    PropagateActive(parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
}

void GameObject::PropagateActive(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroyPending_;
    if (now == activeInHierarchy_) return;
    // Stored before the hooks run, so a nested call compares against the new state. A component
    // added by a hook misses the list below, but AddComponent activates it because this is already
    // set.
    activeInHierarchy_ = now;
    // Hooks may reparent, add or destroy: walk what is here now, by handle.
    std::vector<Ref<Component>> comps;
    comps.reserve(components_.size());
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.Get();
        // Skips components that died or changed owner, and stops calling hooks once one of them
        // has flipped the state.
        if (!c || c->owner_ != this || activeInHierarchy_ != now) continue;
        if (now) c->Activated();
        else c->Deactivated();
    }
    if (activeInHierarchy_ != now) return;  // a hook flipped us back; that call did the children
    std::vector<Ref<GameObject>> kids;
    kids.reserve(children_.size());
    for (auto& k : children_) kids.emplace_back(k.get());
    for (auto& ref : kids) {
        GameObject* k = ref.Get();
        // A child with activeSelf_ false is already inactive, so its call returns at once and
        // leaves its subtree alone.
        if (k && k->parent_ == this && activeInHierarchy_ == now) k->PropagateActive(now);
    }
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& k : children_) k->SetSceneRecursive(scene);
}

// The caller gets sole ownership, and dropping the result destroys the object. scene_ keeps its
// old value. A set parent_ must mean that the parent lists this object.
std::unique_ptr<GameObject> GameObject::Detach() {
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
        // Moved out before the erase, which would otherwise delete this object.
        std::unique_ptr<GameObject> self = std::move(*it);
        siblings.erase(it);
        parent_ = nullptr;
        return self;
    }
    return scene_ ? scene_->RemoveRoot(this) : nullptr;
}

// Only sets flags; the next PropagateActive then computes false and runs the deactivation hooks.
void GameObject::MarkDestroyed() {
    destroyPending_ = true;
    for (auto& k : children_) k->MarkDestroyed();
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) return nullptr;
    return AddComponent(type.create());
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    // Needs owner_ set first. On an inactive object the component waits for PropagateActive.
    if (activeInHierarchy_) raw->Activated();
    return raw;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (auto& c : components_)
        if (c->GetType().IsA(type)) return c.get();
    return nullptr;
}

// True means "stop searching", so without firstOnly the result is false even when components were
// added.
bool GameObject::CollectComponentsImpl(const TypeInfo& type, bool recursive, bool includeInactive, bool firstOnly,
                                       const std::function<void(Component*)>& add) const {
    // Everything below an inactive object is inactive too, so the whole subtree is skipped. A
    // non-recursive query ignores the active state.
    if (!includeInactive && !activeInHierarchy_ && recursive) return false;
    for (auto& c : components_) {
        if (c->GetType().IsA(type)) {
            add(c.get());
            if (firstOnly) return true;
        }
    }
    if (!recursive) return false;
    for (auto& k : children_)
        if (k->CollectComponentsImpl(type, true, includeInactive, firstOnly, add) && firstOnly) return true;
    return false;
}

void GameObject::CollectAllOfType(const TypeInfo& type, bool includeInactive,
                                  const std::function<void(Component*)>& add) {
    for (Scene* s : Engine::Current()->scenes().AllScenes())
        for (auto& root : s->roots())
            root->CollectComponentsImpl(type, true, includeInactive, false, add);
}

namespace {
GameObject* FindByPath(const std::vector<std::unique_ptr<GameObject>>& level, std::string_view path) {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& o : level) {
        if (o->name() != head || !o->activeInHierarchy()) continue;
        if (slash == std::string_view::npos) return o.get();
        // Siblings may share a name: for "A/B", if the first A has no B, the loop goes on to the
        // next A.
        if (GameObject* found = FindByPath(o->children(), path.substr(slash + 1))) return found;
    }
    return nullptr;
}
// Depth-first, so a match deep under the first root wins over a later root of that name.
GameObject* FindByName(const std::vector<std::unique_ptr<GameObject>>& level, std::string_view name) {
    for (auto& o : level) {
        if (!o->activeInHierarchy()) continue;
        if (o->name() == name) return o.get();
        if (GameObject* found = FindByName(o->children(), name)) return found;
    }
    return nullptr;
}
void FindTagged(const std::vector<std::unique_ptr<GameObject>>& level, std::string_view tag,
                std::vector<GameObject*>& out) {
    for (auto& o : level) {
        if (!o->activeInHierarchy()) continue;
        if (o->CompareTag(tag)) out.push_back(o.get());
        FindTagged(o->children(), tag, out);
    }
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    // Decided before the leading slash goes: "/Menu" stays a path and matches roots only, while
    // "Menu" is looked up at every depth.
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    if (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    for (Scene* s : Engine::Current()->scenes().AllScenes()) {
        GameObject* found = isPath ? FindByPath(s->roots(), nameOrPath) : FindByName(s->roots(), nameOrPath);
        if (found) return found;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (Scene* s : Engine::Current()->scenes().AllScenes()) FindTagged(s->roots(), tag, out);
    return out;
}

}  // namespace engine
