#pragma once
// SceneController: scene changes inside the persistent scene. Playable scenes are loaded into it
// additively, one at a time: fade to black, unload the active playable scene, load the next one,
// make it active, fade back in. The loading operations are timed routines that callers start on
// the controller itself, so they outlive the caller's scene:
//   controller->StartRoutine(controller->LoadSceneByFade(name));
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/services.h"
#include "engine/ui/canvas_group.h"

namespace shell {

enum class ELoadTransition { Fade = 0, FreezeFrame = 1 };

class SceneController : public engine::Behaviour {
    DENTIST_COMPONENT(SceneController, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SceneController>& t);
    // Becomes the instance before any hook runs, so the persistent scene can subscribe in OnCreate.
    SceneController();

    engine::Event<> OnBeforeSceneUnload;
    engine::Event<> OnAfterSceneLoad;
    engine::Event<> OnBeforeLoadingProcessStarted;
    engine::Event<> OnCompleteLoadingScene;
    engine::Ref<engine::CanvasGroup> faderCanvasGroup;
    float fadeDuration = 1.0f;
    std::string persistentLevelName;
    bool isFading = false;

    // The live scene controller (the latest made), or null.
    static SceneController* Instance();

    void OnStart() override;
    void OnDispose() override;

    // Dropped while a fade or another scene change runs (from its request to the end of its
    // fade-in), the latter with an information line.
    engine::Routine LoadSceneByFade(std::string sceneName);
    engine::Routine LoadSceneByFreezeFrame(std::string sceneName);

    engine::Routine FadeAndSwitchScenes(std::string sceneName);
    engine::Routine FadeAndLoadScene(std::string sceneName);
    engine::Routine SwitchSceneAndSetActiveWithFreezeFrame(std::string sceneName);
    engine::Routine LoadSceneAndSetActive(std::string sceneName);
    engine::Routine Fade(float finalAlpha);

private:
    class ChangeGuard;
    bool IsChangeRunning(const std::string& sceneName) const;
    engine::Routine WaitForFadeIn();
    bool IsPlayableSceneActive() const;
    // False, with an error line, for a scene the build list lacks; the active scene then stays.
    bool CanSwitchTo(const std::string& sceneName) const;

    engine::ServiceEntry<SceneController> service_;
    std::optional<std::string> changingTo_;  // the scene of the change that runs
};

}  // namespace shell
