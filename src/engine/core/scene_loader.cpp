/*
 * Turns JSON object entries into live object trees, for scenes, templates and copies of existing
 * objects. A build has separate stages: the entries are made into objects, then the references put
 * off until their targets exist are resolved, and last, where wanted, the hooks run on the
 * finished trees. Problems in the data are reported through the build context and the rest is
 * still built. Copying an object writes it as an entry of the same form and sends it down the same
 * path, while validation stops before the hooks and builds into a scene that is thrown away.
 */
#include "engine/core/scene_loader.h"

#include <algorithm>

#include <map>
#include <set>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/reflection_json.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// The ids of one file. A template instance has a scope of its own, so two instances of a template
// can use the same ids without clashing. instances is keyed by the id of the placing entry, and
// the unique_ptr keeps a scope's address fixed while the map grows.
struct IdScope {
    std::map<long long, Object*> ids;
    std::map<long long, std::unique_ptr<IdScope>> instances;
};

class BuildContext : public ReadContext {
public:
    IdScope root;

    // Resolves the three forms of a reference: a handle to a live object, as CopyWriter writes it,
    // an id in the current scope, or a path of ids leading into template instances. On failure it
    // fills in error and returns null.
    Object* Lookup(const Json& spec, std::string& error) override {
        if (spec.is_object() && spec.contains("handle") && spec["handle"].is_array() && spec["handle"].size() == 2 &&
            spec["handle"][0].is_number_unsigned() && spec["handle"][1].is_number_unsigned()) {
            ObjectHandle h{spec["handle"][0].get<std::uint32_t>(), spec["handle"][1].get<std::uint32_t>()};
            if (Object* o = Object::Resolve(h)) return o;
            error = "the referenced object no longer exists";
            return nullptr;
        }
        // No scope is set outside a template, where ids belong to the file being built.
        const IdScope* scope = this->scope ? static_cast<const IdScope*>(this->scope) : &root;
        long long last = 0;
        if (spec.is_number_integer()) {
            last = spec.get<long long>();
        } else if (spec.is_array() && !spec.empty()) {
            // All but the last element step into instances. For [12, 3], the instance placed with
            // id 12 is entered, and id 3 is then looked up among that template's ids.
            for (std::size_t i = 0; i + 1 < spec.size(); ++i) {
                auto it = spec[i].is_number_integer() ? scope->instances.find(spec[i].get<long long>())
                                                      : scope->instances.end();
                if (it == scope->instances.end()) {
                    error = fmt::format("reference {}: {} is not a template instance", spec.dump(), spec[i].dump());
                    return nullptr;
                }
                scope = it->second.get();
            }
            if (!spec.back().is_number_integer()) {
                error = fmt::format("reference {} is not an id", spec.dump());
                return nullptr;
            }
            last = spec.back().get<long long>();
        } else {
            error = fmt::format("reference {} is not an id or an id path", spec.dump());
            return nullptr;
        }
        auto it = scope->ids.find(last);
        if (it == scope->ids.end()) {
            error = fmt::format("dangling reference {}: no object or component has that id", spec.dump());
            return nullptr;
        }
        return it->second;
    }
};

// A member that the code below reads must be listed here too, or Entry reports it as unknown.
const std::set<std::string, std::less<>> kEntryKeys = {"id",         "name",     "active",   "tag",      "layer",
                                                        "transform", "components", "children", "template", "overrides"};

}  // namespace

// Object entries nest at most this deep, template instances included; deeper data (or a
// template that instances itself) is an error, not a stack overflow.
constexpr int kMaxObjectDepth = 128;

// The recursive part of one build: Entry checks an entry and passes it to Plain or Instance, and
// both come back to Entry, for children or for the template's object. depth and templateChain
// describe the current path down the recursion and are restored on the way back.
struct BuildPass {
    BuildContext& ctx;
    int depth = 0;
    std::vector<std::string> templateChain;  // the templates being instanced, outermost first

    // An absent id is fine and gives -1; an id of the wrong type also gives -1, but reports an
    // error and returns false.
    bool ReadId(const Json& e, long long& id) {
        id = -1;
        if (!e.contains("id")) return true;
        if (!e["id"].is_number_integer()) {
            ctx.Error("\"id\" must be a whole number");
            return false;
        }
        id = e["id"].get<long long>();
        return true;
    }

    void Register(IdScope& scope, long long id, Object* o) {
        // Negative ids stand for no id, so the object is built but cannot be referred to by id.
        if (id < 0) return;
        // emplace leaves an existing entry alone, so on a duplicate the references go to the first
        // holder.
        if (!scope.ids.emplace(id, o).second) ctx.Error(fmt::format("duplicate id {}", id));
    }

    void ReadTransform(GameObject* o, const Json& tj) {
        if (!tj.is_object()) {
            ctx.Error("\"transform\" must be an object of fields");
            return;
        }
        Json fields = tj;
        // The type chose the transform's class when the object was made and is not a field, so it
        // is taken out of a copy before the fields are read.
        fields.erase("type");
        std::string saved = ctx.location.component;
        ctx.location.component = o->transform()->GetType().name;
        ReadFields(o->transform()->GetType(), static_cast<Component*>(o->transform()), fields, ctx);
        ctx.location.component = saved;
    }

    // Members that are absent change nothing, which lets the same code serve new objects, instance
    // entries and overrides. The active flag is the object's own; MarkActive works out later
    // whether it is active in the hierarchy.
    void ApplyCommon(GameObject* o, const Json& e) {
        if (e.contains("tag")) {
            std::string tag;
            Serializer<std::string>::Read(tag, e["tag"], ctx);
            o->SetTag(tag);
        }
        if (e.contains("layer")) {
            int layer = 0;
            Serializer<int>::Read(layer, e["layer"], ctx);
            o->SetLayer(layer);
        }
        if (e.contains("active")) {
            bool active = true;
            Serializer<bool>::Read(active, e["active"], ctx);
            SceneLoader::SetActiveFlag(o, active);
        }
    }

    // Builds one entry with all below it. A child is passed with a null scene, as it takes its
    // parent's. Null means that the entry was refused; the caller goes on with the next one.
    GameObject* Entry(const Json& e, GameObject* parent, Scene* scene, IdScope& scope) {
        if (!e.is_object()) {
            ctx.Error("an object entry must be a JSON object");
            return nullptr;
        }
        std::string parentPath = parent ? parent->Path() : "";
        std::string name = e.contains("name") && e["name"].is_string() ? e["name"].get<std::string>() : "GameObject";
        std::string savedPath = ctx.location.objectPath;
        ctx.location.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
        ctx.location.component.clear();
        ctx.location.field.clear();
        for (auto it = e.begin(); it != e.end(); ++it)
            if (!kEntryKeys.count(it.key())) ctx.Error("unknown entry member \"" + it.key() + "\"");
        // depth is 0 for a top entry, so levels 0 to 127 are built and the next is refused. An
        // instance uses two levels, one for the placing entry and one for the template's own
        // object.
        if (depth >= kMaxObjectDepth) {
            ctx.Error(fmt::format("objects nested deeper than {} levels", kMaxObjectDepth));
            ctx.location.objectPath = savedPath;
            return nullptr;
        }
        long long id;
        // The result can be ignored, since a bad id has been reported and left as -1.
        ReadId(e, id);
        ++depth;
        GameObject* o = e.contains("template") ? Instance(e, id, parent, scene, scope) : Plain(e, id, name, parent, scene, scope);
        --depth;
        ctx.location.objectPath = savedPath;
        return o;
    }

    // Builds the template's object directly under parent, with no extra object between, then
    // applies what the placing entry changes: name, common members, transform and overrides, in
    // that order.
    GameObject* Instance(const Json& e, long long id, GameObject* parent, Scene* scene, IdScope& scope) {
        if (!e["template"].is_string()) {
            ctx.Error("\"template\" must be a template path");
            return nullptr;
        }
        std::string path = e["template"].get<std::string>();
        // Just the templates now being built are in the chain, so one template may be placed many
        // times side by side. If A places B and B places A, the chain holds A and B and the
        // message shows A -> B -> A.
        if (std::find(templateChain.begin(), templateChain.end(), path) != templateChain.end()) {
            std::string chain;
            for (const std::string& outer : templateChain) chain += outer + " -> ";
            ctx.Error(fmt::format("template {} instances itself ({}{})", path, chain, path));
            return nullptr;
        }
        auto t = Resources::Load<Template>(path);
        if (!t) {
            ctx.Error("missing template " + path);
            return nullptr;
        }
        auto inner = std::make_unique<IdScope>();
        IdScope& innerScope = *inner;
        // With an id the outer scope keeps the inner one, so paths can lead into it later. Without
        // one it lives until this method returns. Moving the pointer does not move the scope, so
        // innerScope stays valid.
        if (id >= 0) scope.instances[id] = std::move(inner);
        Location saved = ctx.location;
        const void* savedScope = ctx.scope;
        ctx.location.file = t->file;
        ctx.location.objectPath = parent ? parent->Path() : "";
        ctx.scope = &innerScope;
        // Marks where this template's put-off references begin. Those of the outer file must go on
        // waiting, as their targets may not be built yet.
        const std::size_t mark = ctx.DeferredCount();
        templateChain.push_back(path);
        GameObject* o = Entry(*t->object, parent, scene, innerScope);
        templateChain.pop_back();
        // The template's own references are complete now; resolving them before the overrides
        // keeps an override that resizes a list from leaving fixups pointing at freed elements.
        ctx.RunDeferred(mark);
        // What follows was written by the file that places the template, so its references are
        // looked up in that file's scope and its errors carry that location.
        ctx.scope = savedScope;
        ctx.location = saved;
        if (!o) return nullptr;
        // The object can now have two ids: the template's own in the inner scope and the placing
        // entry's in the outer one.
        Register(scope, id, o);
        if (e.contains("name") && e["name"].is_string()) o->SetName(e["name"].get<std::string>());
        ApplyCommon(o, e);
        if (e.contains("transform")) ReadTransform(o, e["transform"]);
        if (e.contains("overrides")) Overrides(e["overrides"], innerScope);
        return o;
    }

    void Overrides(const Json& overrides, IdScope& inner) {
        if (!overrides.is_object()) {
            ctx.Error("\"overrides\" maps ids of the template to fields");
            return;
        }
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            long long innerId = std::strtoll(it.key().c_str(), nullptr, 10);
            // Just the template's own ids are found. A nested instance is registered here under
            // its placing id, so its top object can be overridden but not the objects inside it.
            auto found = inner.ids.find(innerId);
            if (found == inner.ids.end()) {
                ctx.Error("override of unknown template id " + it.key());
                continue;
            }
            Object* target = found->second;
            if (target->GetType().IsA(GameObject::StaticType())) {
                auto* go = static_cast<GameObject*>(target);
                ApplyCommon(go, it.value());
                if (it.value().contains("transform")) ReadTransform(go, it.value()["transform"]);
            } else {
                // Register is given game objects and components and nothing else, so what is not a
                // GameObject is a Component.
                auto* c = static_cast<Component*>(target);
                ctx.location.component = c->GetType().name;
                // The fields stand directly under the id, without the "fields" member that a
                // component entry uses.
                ReadFields(c->GetType(), c, it.value(), ctx);
                ctx.location.component.clear();
            }
        }
    }

    // The object is registered and filled before its children are built. References to objects
    // that come later in the data are settled when the deferred ones run.
    GameObject* Plain(const Json& e, long long id, const std::string& name, GameObject* parent, Scene* scene,
                      IdScope& scope) {
        // The transform is made together with the object, so its type has to be known first. Null,
        // also used after a bad type, leaves the choice to the GameObject constructor.
        const TypeInfo* transformType = nullptr;
        if (e.contains("transform") && e["transform"].is_object() && e["transform"].contains("type")) {
            const Json& tt = e["transform"]["type"];
            transformType = tt.is_string() ? TypeInfo::Find(tt.get<std::string>()) : nullptr;
            if (!transformType || !transformType->IsA(Transform::StaticType()) || !transformType->create) {
                ctx.Error("unknown transform type " + tt.dump());
                transformType = nullptr;
            }
        }
        GameObject* o = SceneLoader::NewObject(name, transformType, parent, scene);
        Register(scope, id, o);
        ApplyCommon(o, e);
        if (e.contains("transform")) ReadTransform(o, e["transform"]);
        if (e.contains("components")) Components(o, e["components"], scope);
        if (e.contains("children")) {
            if (!e["children"].is_array()) ctx.Error("\"children\" must be a list");
            else
                for (const Json& child : e["children"]) Entry(child, o, nullptr, scope);
        }
        return o;
    }

    void Components(GameObject* o, const Json& list, IdScope& scope) {
        if (!list.is_array()) {
            ctx.Error("\"components\" must be a list");
            return;
        }
        for (const Json& c : list) {
            ctx.location.component.clear();
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                ctx.Error("a component needs a \"type\"");
                continue;
            }
            std::string typeName = c["type"].get<std::string>();
            const TypeInfo* type = TypeInfo::Find(typeName);
            // Transforms are refused because the object already got its one from NewObject. A
            // refused component is skipped and the others in the list are still added.
            if (!type || !type->create || type->IsA(Transform::StaticType())) {
                ctx.Error("unknown component type " + typeName);
                continue;
            }
            ctx.location.component = typeName;
            std::unique_ptr<Component> comp = type->create();
            Component* raw = comp.get();
            // The object takes ownership here; raw stays usable because moving the pointer does
            // not move the component.
            SceneLoader::AddBuiltComponent(o, std::move(comp));
            long long id;
            if (ReadId(c, id)) Register(scope, id, raw);
            if (c.contains("enabled")) {
                bool enabled = true;
                Serializer<bool>::Read(enabled, c["enabled"], ctx);
                raw->SetEnabled(enabled);
            }
            if (c.contains("fields")) ReadFields(*type, raw, c["fields"], ctx);
            ctx.location.component.clear();
        }
    }
};

// Makes an object and hands it to its owner, the parent's child list or the scene's roots. With a
// parent the scene argument is not used; without one it must not be null.
GameObject* SceneLoader::NewObject(const std::string& name, const TypeInfo* transformType, GameObject* parent,
                                   Scene* scene) {
    std::unique_ptr<GameObject> owned(new GameObject(name, transformType));
    GameObject* o = owned.get();
    if (parent) {
        o->parent_ = parent;
        o->SetSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(owned));
    } else {
        scene->AddRoot(std::move(owned));
    }
    return o;
}

// Sets the owner and appends, nothing more. Activation is left to ActivateComponents, once the
// whole tree is built.
void SceneLoader::AddBuiltComponent(GameObject* object, std::unique_ptr<Component> component) {
    component->owner_ = object;
    object->components_.push_back(std::move(component));
}

// An object is active when its own flag and its parent's state both are, and it is not waiting for
// destruction. Under a switched-off parent, a child whose own flag is on still comes out inactive.
void SceneLoader::MarkActive(GameObject* object, bool parentActive) {
    object->activeInHierarchy_ = parentActive && object->activeSelf_ && !object->destroyPending_;
    for (auto& k : object->children_) MarkActive(k.get(), object->activeInHierarchy_);
}

// Component::Activated does nothing for a component that is already active, so an object a hook
// switched off and on again (which ran its hooks then) is not activated twice.
void SceneLoader::ActivateComponents(GameObject* object) {
    if (!object->activeInHierarchy_) return;
    // Hooks may add, remove or destroy components, which would upset a loop over the live list.
    // The loop walks weak references and checks each before its call: still alive, still on this
    // object, and the object not switched off by an earlier hook.
    std::vector<Ref<Component>> comps;
    comps.reserve(object->components_.size());
    for (auto& c : object->components_) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.Get();
        if (c && c->owner_ == object && object->activeInHierarchy_) c->Activated();
    }
    // Collected after the components' hooks, so children that those added are included. A child
    // that is destroyed or moved elsewhere in the meantime is skipped.
    std::vector<Ref<GameObject>> kids;
    kids.reserve(object->children_.size());
    for (auto& k : object->children_) kids.emplace_back(k.get());
    for (auto& ref : kids) {
        GameObject* k = ref.Get();
        if (k && k->parent_ == object) ActivateComponents(k);
    }
}

// All the trees get their active flags before the first hook runs, so a hook that looks at another
// new object sees its final state. The references are taken up front because a hook of one root
// may destroy another.
void SceneLoader::RunHooks(const std::vector<GameObject*>& roots) {
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (GameObject* o : roots) {
        GameObject* parent = o->parent();
        MarkActive(o, parent ? parent->activeInHierarchy() : true);
    }
    for (auto& r : refs)
        if (r) ActivateComponents(r.Get());
}

// Builds the entries under parent, or as roots of scene, and leaves the new objects without
// activation. Callers that want them live must pass the roots to RunHooks afterwards.
std::vector<GameObject*> SceneLoader::BuildWithoutHooks(const Json& entries, const std::string& file, Scene* scene,
                                                        Transform* parent, std::size_t* errorCount) {
    BuildContext ctx;
    ctx.location.file = file;
    BuildPass pass{ctx, 0, {}};
    std::vector<GameObject*> roots;
    GameObject* parentObject = parent ? parent->gameObject() : nullptr;
    // A parent decides the scene by itself. Otherwise the given scene is used, then the active
    // one, then the persistent one, so a root has somewhere to go even when no scene is loaded.
    if (!parentObject && !scene) scene = Engine::Current()->scenes().GetActiveScene();
    if (!parentObject && !scene) scene = Engine::Current()->scenes().persistentScene();
    if (!entries.is_array()) {
        ctx.Error("expected a list of objects");
    } else {
        try {
            for (const Json& e : entries)
                if (GameObject* o = pass.Entry(e, parentObject, scene, ctx.root)) roots.push_back(o);
        } catch (const Json::exception& error) {
            // A shape the checks above did not foresee: report it, keep what was built.
            ctx.Error(std::string("malformed data: ") + error.what());
        }
    }
    // An exception can leave the location deep inside an entry, so it is set back to the file.
    ctx.location = {file, "", "", ""};
    // Every entry has been handled by now, so a reference may point forward in the file. The
    // errors are counted after this, which includes dangling references.
    ctx.RunDeferred();
    if (errorCount) *errorCount = ctx.ErrorCount();
    return roots;
}

std::vector<GameObject*> SceneLoader::Build(const Json& entries, const std::string& file, Scene* scene,
                                            Transform* parent, std::size_t* errorCount) {
    auto roots = BuildWithoutHooks(entries, file, scene, parent, errorCount);
    // Hooks can destroy the new objects, so the list is rebuilt from weak references and returns
    // just the survivors.
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    RunHooks(roots);
    roots.clear();
    for (auto& r : refs)
        if (r) roots.push_back(r.Get());
    return roots;
}

// False means that the file could not be read or has no "objects" member. Errors inside the
// entries are reported, but the scene still counts as loaded with what could be built.
bool SceneLoader::LoadScene(Scene& scene, std::string_view name) {
    auto file = Resources::Resolve("scenes", name, ".json");
    std::string error;
    auto data = file ? Resources::ReadJson(*file, error) : std::nullopt;
    if (!data) {
        Log::Error("Scene '{}': {}", name, file ? error : "invalid scene name");
        return false;
    }
    if (!data->is_object() || !data->contains("objects")) {
        Log::Error("{}: a scene holds a list of \"objects\"", file->string());
        return false;
    }
    Build((*data)["objects"], file->string(), &scene, nullptr);
    return true;
}

// Returns the number of problems, with 1 for a file that cannot be read or lacks its main member.
// Since no hooks run, a file can be checked without activating any component.
std::size_t SceneLoader::Validate(const std::filesystem::path& file, bool isTemplate) {
    std::string error;
    auto data = Resources::ReadJson(file, error);
    if (!data) {
        Log::Error("{}", error);
        return 1;
    }
    const char* key = isTemplate ? "object" : "objects";
    if (!data->is_object() || !data->contains(key)) {
        Log::Error("{}: missing \"{}\"", file.string(), key);
        return 1;
    }
    // A template's single object is wrapped in a list so that both kinds of file take the same
    // path below.
    Json entries = isTemplate ? Json::array({(*data)[key]}) : (*data)[key];
    // Owns the objects built here and is not known to the SceneManager; they are destroyed with it
    // on return.
    Scene scratch;
    std::size_t errors = 0;
    std::vector<GameObject*> roots = BuildWithoutHooks(entries, file.string(), &scratch, nullptr, &errors);
    // A template may leave a required reference to the scene that places it; a scene may not.
    if (!isTemplate)
        for (GameObject* root : roots) errors += CountMissingRequired(*root, file.string());
    return errors;
}

namespace {

// Writes references as "set" or null, which is all the required check needs to know.
struct PresenceWriter : WriteContext {
    Json WriteRef(const Object* target) override { return target ? Json(true) : Json(nullptr); }
};

}  // namespace

// Counts the required fields that would be written as null, in this object and all below it. For
// each component the loop also climbs through the base types, so inherited fields are checked as
// well.
std::size_t SceneLoader::CountMissingRequired(const GameObject& object, const std::string& file) {
    std::size_t missing = 0;
    PresenceWriter presence;
    for (const Component* component : object.GetComponents<Component>())
        for (const TypeInfo* type = &component->GetType(); type; type = type->base)
            for (const FieldInfo& field : type->fields)
                if (field.required && WriteField(field, component, presence).is_null()) {
                    Log::Error("{}: {}: {}.{}: a required reference is missing", file, object.Path(),
                               component->GetType().name, field.name);
                    ++missing;
                }
    for (int i = 0; i < object.transform()->childCount(); ++i)
        missing += CountMissingRequired(*object.transform()->GetChild(i)->gameObject(), file);
    return missing;
}

// ---- Instantiate -----------------------------------------------------------------------------

namespace {

// Writes a live object tree as an entry that BuildPass can read. Number must cover the whole tree
// before Entry is called, because a field may refer to an object that is written later.
class CopyWriter : public WriteContext {
public:
    std::map<const Object*, long long> ids;

    void Number(const GameObject& o) {
        // Since C++17 the right side is evaluated first, so the size is read before the new key is
        // inserted. A root with two components gets 0, they get 1 and 2, and its first child gets
        // 3.
        ids[&o] = static_cast<long long>(ids.size());
        for (auto& c : o.components()) ids[c.get()] = static_cast<long long>(ids.size());
        for (auto& k : o.children()) Number(*k);
    }
    // A target inside the copied tree is written as its id, so the copy refers to its own parts. A
    // target outside is written as a handle, which Lookup resolves to that same live object, so
    // the copy shares it with the original.
    Json WriteRef(const Object* target) override {
        auto it = ids.find(target);
        if (it != ids.end()) return it->second;
        return Json{{"handle", {target->Handle().slot, target->Handle().generation}}};
    }
    Json Entry(const GameObject& o) {
        Json e = {{"id", ids[&o]}, {"name", o.name()}, {"active", o.activeSelf()}, {"tag", o.tag()}, {"layer", o.layer()}};
        const TypeInfo& tt = o.transform()->GetType();
        Json t = WriteFields(tt, static_cast<const Component*>(o.transform()), *this);
        t["type"] = tt.name;
        e["transform"] = std::move(t);
        Json comps = Json::array();
        for (auto& c : o.components()) {
            // The transform was written above as its own member, and Components would refuse it in
            // this list.
            if (c.get() == o.transform()) continue;
            comps.push_back({{"id", ids[c.get()]},
                             {"type", c->GetType().name},
                             {"enabled", c->enabled()},
                             {"fields", WriteFields(c->GetType(), static_cast<const Component*>(c.get()), *this)}});
        }
        e["components"] = std::move(comps);
        Json kids = Json::array();
        for (auto& k : o.children()) kids.push_back(Entry(*k));
        e["children"] = std::move(kids);
        return e;
    }
};

// Gives the object a world position, rotation and scale; its parent must already be set.
void PlaceInWorld(GameObject* o, Vec3 position, Quat rotation, Vec3 scale) {
    Transform* t = o->transform();
    t->SetPosition(position);
    t->SetRotation(rotation);
    Vec3 ps = t->parent() ? t->parent()->lossyScale() : Vec3::One();
    // Local scale is the wanted world scale divided by the parent's, per axis: 2 under a parent
    // scaled by 4 gives 0.5. A parent scale of 0 has no quotient, so the wanted value is used as
    // it is.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    t->SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
}

// The copy's hooks run last, so its OnCreate and OnActivate see it where it will stay.
GameObject* FinishCopy(const std::vector<GameObject*>& roots, const std::function<void(GameObject*)>& place) {
    // Empty when the entry was refused, for instance for a missing template.
    if (roots.empty()) return nullptr;
    GameObject* o = roots.front();
    // A hook may destroy the copy, and then the caller gets null instead of a dangling pointer.
    Ref<GameObject> ref(o);
    place(o);
    SceneLoader::RunHooks(roots);
    return ref.Get();
}

}  // namespace

GameObject* Instantiate(const Template& original, Transform* parent, bool worldPositionStays) {
    auto roots = SceneLoader::BuildWithoutHooks(Json::array({*original.object}), original.file, nullptr, parent);
    return FinishCopy(roots, [&](GameObject* o) {
        if (!worldPositionStays || !parent) return;
        Transform* t = o->transform();
        // The template's local values are taken as world values. A template at x 1, placed under
        // an unrotated, unscaled parent at x 5, stays at world x 1, with local x -4. The values
        // are passed by copy, so setting the position does not disturb the others.
        PlaceInWorld(o, t->localPosition(), t->localRotation(), t->localScale());
    });
}

GameObject* Instantiate(std::string_view templatePath, Transform* parent, bool worldPositionStays) {
    auto t = Resources::Load<Template>(templatePath);
    return t ? Instantiate(*t, parent, worldPositionStays) : nullptr;
}

GameObject* Instantiate(const Template& original, Vec3 position, Quat rotation, Transform* parent) {
    auto roots = SceneLoader::BuildWithoutHooks(Json::array({*original.object}), original.file, nullptr, parent);
    // Position and rotation are set after the parent is in place, replacing the template's own;
    // its local scale is kept.
    return FinishCopy(roots, [&](GameObject* o) {
        o->transform()->SetPosition(position);
        o->transform()->SetRotation(rotation);
    });
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    CopyWriter writer;
    writer.Number(original);
    Json entry = writer.Entry(original);
    // Without a parent the copy becomes a root in the original's scene, even when the original is
    // a child there. With one, the parent's scene applies.
    Scene* scene = parent ? nullptr : original.scene();
    auto roots = SceneLoader::BuildWithoutHooks(Json::array({entry}), "<copy of " + original.Path() + ">", scene, parent);
    return FinishCopy(roots, [&](GameObject* o) {
        // The written transform is relative to the original's parent, so a copy that becomes a
        // root needs the world values to appear in the same place. Under a new parent with
        // worldPositionStays false, the local values are kept as they were written.
        if (!parent || worldPositionStays) {
            Transform* src = original.transform();
            PlaceInWorld(o, src->position(), src->rotation(), src->lossyScale());
        }
        if (!parent) o->SetName(original.name() + "(Clone)");
    });
}

}  // namespace engine
