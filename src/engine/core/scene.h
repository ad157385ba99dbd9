#pragma once
// Scenes and the scene manager: a build list, single and additive loading by name or build index,
// unloading, the active scene, and a hidden scene for objects that survive scene loads.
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
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class SceneLoader;
    friend class Transform;
    void AddRoot(std::unique_ptr<GameObject> object, int index = -1);
    std::unique_ptr<GameObject> RemoveRoot(GameObject* object);

    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

enum class LoadSceneMode { Single, Additive };

// A scene load or unload that completes in a later frame (before that frame's Tick).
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

    // Loads at once. Returns null (with an error line) when the name or index is not in the build list.
    Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads a scene file that is not in the build list (designers' and tests' entry point).
    Scene* LoadUnlistedScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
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

    // Completes queued asynchronous operations; called once a frame by the engine.
    void ProcessPending();
    void UnloadAll();

    Event<Scene*> sceneLoaded;
    Event<Scene*> sceneUnloaded;

private:
    Scene* Load(std::string_view name, int buildIndex, LoadSceneMode mode);
    struct Pending {
        std::shared_ptr<AsyncOperation> op;
        std::string name;
        int buildIndex;
        LoadSceneMode mode;
        bool unload;
        Scene* target;
    };
    Loader loader_;
    std::vector<std::string> buildList_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> dontDestroy_;
    Scene* active_ = nullptr;
    std::vector<Pending> pending_;
};

}  // namespace engine
