/*
 * Keeps the ordered root objects of each scene and carries out scene loads and unloads. A request
 * runs at once between frames; while inFrame_ is set it goes into pending_, which ProcessPending
 * later works through in the order of the requests. Both ways end in Load or UnloadNow, which add
 * to and erase from scenes_ and keep active_ pointing at a scene still in that list, or null when
 * the list is empty. The persistent scene is held apart from scenes_, so single loads and the
 * scene count pass it by.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"

namespace engine {

// A snapshot of plain pointers: roots() has closed the holes, so none is null. Callers that
// destroy roots while looping rely on walking this copy and not the live list.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : roots()) out.push_back(r.get());
    return out;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
    object->parent_ = nullptr;
    object->scene_ = this;
    // Taken before push_back, so it equals the slot the object is about to fill, holes included.
    object->rootIndex_ = roots_.size();
    roots_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::RemoveRoot(GameObject* object) {
    const std::size_t at = object->rootIndex_;
    // The stored index is checked against the slot, as an object that is no root of this scene may
    // carry any number. Null means nothing was removed.
    if (at >= roots_.size() || roots_[at].get() != object) return nullptr;
    ++holes_;
    // Moving out leaves a null slot. With roots A, B, C, removing B gives A, null, C, and C's
    // index 2 stays right without renumbering.
    return std::move(roots_[at]);
}

// Slides the kept roots forward over the holes. A, null, C: A stays at 0, C gets index 1 and moves
// to slot 1, and the list shrinks to 2. Before the first hole a pointer is moved onto itself,
// which unique_ptr allows, as it releases the source before resetting the target. It is const
// because roots() is; the members it changes are mutable.
void Scene::CloseHoles() const {
    std::size_t kept = 0;
    for (auto& root : roots_) {
        if (!root) continue;
        root->rootIndex_ = kept;
        roots_[kept++] = std::move(root);
    }
    roots_.resize(kept);
    holes_ = 0;
}

int Scene::RootIndex(const GameObject* object) const {
    // Holes would inflate the index, so they go first; the result then counts real roots. An
    // object that is not a root here gives -1.
    if (holes_ > 0) CloseHoles();
    const std::size_t at = object->rootIndex_;
    return at < roots_.size() && roots_[at].get() == object ? static_cast<int>(at) : -1;
}

void Scene::MoveRoot(GameObject* object, int index) {
    const int from = RootIndex(object);
    if (from < 0) return;
    // A root was found, so the list has at least one element and the upper bound is not below 0.
    const int to = std::clamp(index, 0, static_cast<int>(roots_.size()) - 1);
    // The range spans both places, and rotating it by one shifts the roots between them. From A,
    // B, C, D, moving 1 to 3 rotates B, C, D into C, D, B; moving 3 to 1 gives D, B, C.
    auto first = roots_.begin() + std::min(from, to), last = roots_.begin() + std::max(from, to) + 1;
    if (from < to) std::rotate(first, first + 1, last);
    else std::rotate(first, last - 1, last);
    // Roots outside the range kept their places, so renumbering the range is enough.
    for (auto it = first; it != last; ++it) (*it)->rootIndex_ = static_cast<std::size_t>(it - roots_.begin());
}

SceneManager::SceneManager() : dontDestroy_(std::make_unique<Scene>()) {
    dontDestroy_->name_ = "DontDestroyOnLoad";
    dontDestroy_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

int SceneManager::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == name) return static_cast<int>(i);
    return -1;
}

Scene* SceneManager::Load(std::string_view name, int buildIndex, LoadSceneMode mode) {
    // Each UnloadNow erases one scene, which is what ends this loop. The old scenes are gone
    // before the loader runs, so a failed single load does not bring them back.
    if (mode == LoadSceneMode::Single) {
        while (!scenes_.empty()) UnloadNow(scenes_.back().get());
    }
    auto scene = std::make_unique<Scene>();
    scene->name_ = std::string(name);
    scene->buildIndex_ = buildIndex;
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    // An additive load leaves the current active scene alone. This comes before the loader so that
    // hooks which instantiate templates without a parent find an active scene.
    if (!active_) active_ = raw;
    // A counter and not a flag, because a hook run by the loader between frames can start another
    // load inside this one.
    ++loadingScene_;
    const bool loaded = loader_ && loader_(*raw, name);
    --loadingScene_;
    // After the load, so that pictures the replaced scenes shared with this one stay decoded.
    Resources::ReleaseUnused();
    if (!loaded) {
        Log::Error("Scene '{}' could not be loaded", name);
        scenes_.pop_back();
        if (active_ == raw) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
        return nullptr;
    }
    // Until now SetActiveScene refuses this scene, although the lookups by name and index already
    // find it.
    raw->loaded_ = true;
    sceneLoaded.Raise(raw);
    return raw;
}

namespace {
void ReportNotListed(std::string_view name) {
    Log::Error("Scene '{}' couldn't be loaded because it is not in the build list", name);
}
void ReportBadIndex(int buildIndex, std::size_t listed) {
    Log::Error("Scene with build index {} couldn't be loaded: the build list has {} scenes", buildIndex, listed);
}
}  // namespace

Scene* SceneManager::Request(Pending request) {
    if (!inFrame_) return Load(request.name, request.buildIndex, request.mode);
    // ProcessPending writes its result through op without a null check, so a queued request needs
    // one even when no caller will see it.
    request.op = std::make_shared<AsyncOperation>();
    pending_.push_back(std::move(request));
    return nullptr;
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        ReportNotListed(name);
        return nullptr;
    }
    return Request({nullptr, std::string(name), index, mode});
}

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        ReportBadIndex(buildIndex, buildList_.size());
        return nullptr;
    }
    return Request({nullptr, buildList_[buildIndex], buildIndex, mode});
}

Scene* SceneManager::LoadUnlistedScene(std::string_view name, LoadSceneMode mode) {
    // The index may be -1 here; the unlisted flag lets the request past the build list check in
    // ProcessPending.
    return Request({nullptr, std::string(name), BuildIndexOf(name), mode, false, nullptr, true});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    // An unknown name is queued with index -1 and reported when the queue is processed, so the
    // caller gets an operation in either case.
    pending_.push_back({op, std::string(name), BuildIndexOf(name), mode});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    // A bad index is queued without a name, which tells ProcessPending to report the index
    // instead.
    std::string name = (buildIndex >= 0 && buildIndex < static_cast<int>(buildList_.size())) ? buildList_[buildIndex] : "";
    pending_.push_back({op, name, buildIndex, mode});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({op, scene ? scene->name() : "", scene ? scene->buildIndex() : -1, LoadSceneMode::Additive,
                        true, scene});
    return op;
}

void SceneManager::ProcessPending() {
    // The queue is moved out first, since hooks run below may add requests; those land in the
    // emptied pending_ and cannot disturb this loop.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) {
        if (p.unload) {
            // The target may have gone since it was queued. UnloadNow compares the pointer with
            // the scenes it holds before reading through it, and the error below uses the name
            // copied at queueing.
            p.op->succeeded = UnloadNow(p.target);
            Resources::ReleaseUnused();
            if (!p.op->succeeded) Log::Error("Unloading scene '{}' failed: it is not loaded", p.name);
        } else if (p.unlisted || (p.buildIndex >= 0 && p.buildIndex < static_cast<int>(buildList_.size()))) {
            p.op->scene = Load(p.name, p.buildIndex, p.mode);
            p.op->succeeded = p.op->scene != nullptr;
        } else if (p.name.empty()) {
            ReportBadIndex(p.buildIndex, buildList_.size());
        } else {
            ReportNotListed(p.name);
        }
        // Set on failure too, so code that waits for isDone gets an end; succeeded tells the
        // outcome.
        p.op->progress = 1;
        p.op->isDone = true;
    }
}

bool SceneManager::IsLoaded(const Scene* scene) const {
    return scene && std::any_of(scenes_.begin(), scenes_.end(), [scene](auto& s) { return s.get() == scene; });
}

bool SceneManager::UnloadScene(Scene* scene) {
    if (!IsLoaded(scene)) return false;
    // During a frame, true means that the unload was queued, not that it has happened.
    if (inFrame_) {
        UnloadSceneAsync(scene);
    } else {
        UnloadNow(scene);
        Resources::ReleaseUnused();
    }
    return true;
}

bool SceneManager::UnloadNow(Scene* scene) {
    if (!IsLoaded(scene)) return false;
    // Deactivate and dispose everything in it now; the objects die with the scene. Only this
    // scene's objects: what other scenes have waiting for destruction waits for the frame's end.
    for (GameObject* root : scene->GetRootGameObjects()) Engine::Current()->DestroyNow(root);
    // Looked up after the hooks have run, since a hook may have loaded a scene and so moved the
    // vector's storage.
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](auto& s) { return s.get() == scene; });
    // Ownership is held here past the erase, so listeners of sceneUnloaded still get a valid,
    // empty scene; it is deleted on return.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    owned->loaded_ = false;
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    sceneUnloaded.Raise(scene);
    return true;
}

void SceneManager::UnloadAll() {
    while (!scenes_.empty()) UnloadNow(scenes_.back().get());
    for (GameObject* root : dontDestroy_->GetRootGameObjects()) Engine::Current()->Destroy(root);
    Engine::Current()->FlushDestroyed();
    Resources::ReleaseUnused();
}

bool SceneManager::SetActiveScene(Scene* scene) {
    // A scene whose objects are still being built is refused as well, since loaded_ is set after
    // the loader returns.
    if (!scene || !scene->isLoaded() || scene == dontDestroy_.get()) return false;
    active_ = scene;
    return true;
}

Scene* SceneManager::GetSceneAt(int index) const {
    return (index >= 0 && index < sceneCount()) ? scenes_[index].get() : nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    // The same scene can be loaded additively more than once; the one loaded first wins.
    for (auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (auto& s : scenes_)
        if (s->buildIndex() == buildIndex) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::AllScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    out.push_back(dontDestroy_.get());
    return out;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    // The whole tree moves: for a child, its topmost ancestor is taken along with everything under
    // it.
    Transform* root = object->transform()->root();
    GameObject* r = root->gameObject();
    if (r->scene() == dontDestroy_.get()) return;
    std::unique_ptr<GameObject> owned = r->Detach();
    if (!owned) return;
    // AddRoot sets the scene of the root alone, so the descendants must be updated here.
    r->SetSceneRecursive(dontDestroy_.get());
    dontDestroy_->AddRoot(std::move(owned));
}

}  // namespace engine
