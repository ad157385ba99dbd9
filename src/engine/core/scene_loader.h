#pragma once
// Builds objects from JSON data (scenes, templates) and copies live objects (Instantiate).
//
// Scene file:    {"objects": [ENTRY, ...]}         Template file: {"object": ENTRY}
// ENTRY:  {"id": 1, "name": "Camera", "active": true, "tag": "MainCamera", "layer": 0,
//          "transform": {"type": "RectTransform"?, "position": [0, 0, -10], ...},
//          "components": [{"id": 2, "type": "Camera", "enabled": true, "fields": {...}}],
//          "children": [ENTRY, ...]}
//    or    {"id": 7, "template": "Patients/Bear", "name"?, "active"?, "transform"?,
//           "overrides": {"<id inside the template>": {fields...}}}
// A reference field holds an id of this file (an object or a component), an id path into a
// template instance ([7, 3]), or null. Ids are local to their file and never renumbered.
//
// Every object and component is built (fields set, references resolved) before any hook runs.
// Then every built object whose own and parents' active flags are set counts as active in the
// hierarchy, and the hooks run depth-first in data order: an object early in the file finds the
// objects after it active in its OnCreate. A hook that switches a later object off keeps it off.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/core/scene.h"

namespace engine {

class Transform;

class SceneLoader {
public:
    // Builds a scene from data/scenes/<name>.json into `scene` and runs its hooks.
    static bool LoadScene(Scene& scene, std::string_view name);
    // Builds entries under `parent` (or as roots of `scene`) and runs their hooks; returns the roots.
    static std::vector<GameObject*> Build(const Json& entries, const std::string& file, Scene* scene,
                                          Transform* parent, std::size_t* errorCount = nullptr);
    // Builds entries like Build but runs no hook; RunHooks(roots) runs them later (Instantiate places
    // and names its copy in between).
    static std::vector<GameObject*> BuildWithoutHooks(const Json& entries, const std::string& file, Scene* scene,
                                                      Transform* parent, std::size_t* errorCount = nullptr);
    static void RunHooks(const std::vector<GameObject*>& roots);
    // Checks a scene or template file without keeping anything; returns the problems found. In a
    // scene, a required reference (FieldInfo::required) that is not set is a problem too.
    static std::size_t Validate(const std::filesystem::path& file, bool isTemplate);

private:
    friend struct BuildPass;
    static GameObject* NewObject(const std::string& name, const TypeInfo* transformType, GameObject* parent,
                                 Scene* scene);
    static void AddBuiltComponent(GameObject* object, std::unique_ptr<Component> component);
    static void SetActiveFlag(GameObject* object, bool active) { object->activeSelf_ = active; }
    static void MarkActive(GameObject* object, bool parentActive);
    static void ActivateComponents(GameObject* object);
    static std::size_t CountMissingRequired(const GameObject& object, const std::string& file);
};

// Copies of templates and live objects. References inside the copied tree point into the copy;
// references outside it stay. The copy is parented, placed and named before any of its hooks run;
// they run at once when the copy is active.
GameObject* Instantiate(const Template& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(std::string_view templatePath, Transform* parent = nullptr, bool worldPositionStays = false);
// Places a copy at a world position and rotation.
GameObject* Instantiate(const Template& original, Vec3 position, Quat rotation, Transform* parent = nullptr);

}  // namespace engine
