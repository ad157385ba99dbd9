#pragma once
// FirstSceneManager: start-up, in the start scene. A frame after the scene starts it brings up the
// event SDK and the connectivity probe, asks a first-time player to accept the privacy policy,
// and then loads the persistent scene (build index 1).
#include "engine/core/component.h"

namespace shell {

class FirstSceneManager : public engine::Behaviour {
    DENTIST_COMPONENT(FirstSceneManager, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<FirstSceneManager>&) {}

    static constexpr int kPersistentSceneIndex = 1;

    void OnStart() override;

    void ShowGdprPanel();
    void InitEventSdk();

private:
    engine::Routine StartUp();
};

}  // namespace shell
