#pragma once
// Scenes and the scene manager: a build list, single and additive loading by name or build index,
// unloading, the active scene, and a hidden scene for objects that survive scene loads. Once a
// scene is gone (unloaded, or replaced by a single load) the pictures no scene holds are released
// (Resources::ReleaseUnused).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"

namespace engine {

class Scene {
public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& roots() const {
        if (holes_ > 0) CloseHoles();
        return roots_;
    }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class SceneLoader;
    friend class Transform;
    // Appending and removing take constant time: each root keeps its place (rootIndex_), and a
    // removed one leaves a hole that the next roots() closes up in one pass, keeping the order.
    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> RemoveRoot(GameObject* object);
    // A root's place among the roots, and moving it to another (clamped).
    int RootIndex(const GameObject* object) const;
    void MoveRoot(GameObject* object, int index);
    void CloseHoles() const;

    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = false;
    mutable std::vector<std::unique_ptr<GameObject>> roots_;  // null where a root left
    mutable std::size_t holes_ = 0;
};

enum class LoadSceneMode { Single, Additive };

// A scene load or unload that completes at the end of the frame (see Engine::Step).
struct AsyncOperation {
    bool isDone = false;
    bool succeeded = false;
    float progress = 0;
    Scene* scene = nullptr;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    // Builds a scene's objects from its file; set by the engine (the JSON scene loader).
    using Loader = std::function<bool(Scene& scene, std::string_view name)>;
    void SetLoader(Loader loader) { loader_ = std::move(loader); }
    void SetBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    int BuildIndexOf(std::string_view name) const;

    // Between frames (start-up, tests) these load at once and return the scene. During a frame
    // (from a hook, a routine, a click handler) the load is queued and done at the end of the
    // frame, like LoadSceneAsync, and they return null: the caller's scene is never replaced under
    // its feet. Null with an error line when the name or index is not in the build list.
    Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads a scene file that is not in the build list (designers' and tests' entry point).
    Scene* LoadUnlistedScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    // Destroys the scene's objects (deactivate and dispose hooks run now; objects of other scenes
    // waiting for destruction keep waiting for the end of the frame). During a frame it is queued
    // like UnloadSceneAsync. False when the scene is not loaded.
    bool UnloadScene(Scene* scene);

    Scene* GetActiveScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    // The loaded scenes plus the survivors' scene, for finds.
    std::vector<Scene*> AllScenes() const;

    // Moves a root object into the scene that survives loads.
    void DontDestroyOnLoad(GameObject* object);
    Scene* persistentScene() const { return dontDestroy_.get(); }

    // Completes queued operations; called by the engine at the end of a frame, after deferred
    // destruction. Requests made meanwhile (by the hooks of a scene it loads) wait for the next.
    void ProcessPending();
    // Set by the engine while it runs a frame: scene changes are queued then.
    void SetInFrame(bool inFrame) { inFrame_ = inFrame; }
    // Whether a scene's objects are being built and created now (its pictures may then be
    // decoded in the background; see Sprite).
    bool loadingScene() const { return loadingScene_ > 0; }
    void UnloadAll();

    Event<Scene*> sceneLoaded;
    Event<Scene*> sceneUnloaded;

private:
    struct Pending {
        std::shared_ptr<AsyncOperation> op;
        std::string name;
        int buildIndex;
        LoadSceneMode mode;
        bool unload = false;
        Scene* target = nullptr;
        bool unlisted = false;
    };
    // A load at once between frames, queued during one.
    Scene* Request(Pending request);
    Scene* Load(std::string_view name, int buildIndex, LoadSceneMode mode);
    bool UnloadNow(Scene* scene);
    bool IsLoaded(const Scene* scene) const;
    Loader loader_;
    std::vector<std::string> buildList_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> dontDestroy_;
    Scene* active_ = nullptr;
    std::vector<Pending> pending_;
    bool inFrame_ = false;
    int loadingScene_ = 0;
};

}  // namespace engine
