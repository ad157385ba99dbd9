/*
 * Controls how one spike is drawn by changing the material, shader parameters and sorting of its
 * picture. Creation installs the outline material, and the shine then runs as a routine kept in
 * shineRoutine, so starting and stopping go through that one handle. The final change to the plain
 * material is a separate delayed continuation that finds the spike again through a Ref.
 */
#include "operations/twezzer_target.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "operations/outline_shine.h"
#include "shell/game_settings.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(TwezzerTarget)

namespace {

constexpr double kDefaultMaterialDelay = 0.2;

engine::Routine PutDefaultMaterial(engine::Ref<TwezzerTarget> spike) {
    co_await engine::WaitRealtime(kDefaultMaterialDelay);
    engine::Engine* engine = engine::Engine::Current();
    // The engine, the spike or its picture may be gone after the wait, so all of them are tested
    // here and not before it.
    if (!engine || !engine->isRunning() || !spike || !spike->targetSpriteRenderer) co_return;
    spike->targetSpriteRenderer->SetMaterial(spike->defaultSpiteMaterial);
}

}  // namespace

void TwezzerTarget::Reflect(engine::TypeBuilder<TwezzerTarget>& t) {
    t.Field("defaultSpiteMaterial", &TwezzerTarget::defaultSpiteMaterial)
        .Field("startOutlineColor", &TwezzerTarget::startOutlineColor)
        .Field("endOutlineColor", &TwezzerTarget::endOutlineColor)
        .Field("playOnAwake", &TwezzerTarget::playOnAwake)
        .Field("outlineMaterial", &TwezzerTarget::outlineMaterial)
        .Method("EnableShine", &TwezzerTarget::EnableShine)
        .Method("DisableShine", &TwezzerTarget::DisableShine)
        .Method("SetDefaultMaterial", &TwezzerTarget::SetDefaultMaterial);
}

void TwezzerTarget::OnCreate() {
    if (!currentObjectTransform) currentObjectTransform = transform();
    if (!targetSpriteRenderer) targetSpriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* picture = targetSpriteRenderer.Get()) {
        // The material goes in first, so the shine location is written to the material the picture
        // will draw with.
        picture->SetMaterial(outlineMaterial);
        picture->material().SetFloat(kShineLocation, 0);
    }
    // At this point DisableShine returns at once, because no shine has been started yet.
    if (playOnAwake) EnableShine();
    else DisableShine();
    if (targetSpriteRenderer)
        targetSpriteRenderer->material().SetFloat(shell::GameSettings::Get().OUTLINE_SHADER_ALPHA_PARAMETER, 0);
}

void TwezzerTarget::EnableShine() {
    if (!gameObject()->activeInHierarchy() || !targetSpriteRenderer) return;
    // The old routine is stopped before its handle is replaced; otherwise two shines would drive
    // the same picture.
    shineRoutine.Stop();
    shineRoutine = StartRoutine(OutlineShine(targetSpriteRenderer, {startOutlineColor, endOutlineColor}));
    shineStarted_ = true;
}

void TwezzerTarget::DisableShine() {
    // The flag stays true after the first start, so a later call resets the outline even when the
    // shine is already stopped.
    if (!shineStarted_) return;
    shineRoutine.Stop();
    if (targetSpriteRenderer) ResetOutline(*targetSpriteRenderer, startOutlineColor);
}

void TwezzerTarget::UpdateSortingGroup(int sortingOrder) {
    if (!targetSpriteRenderer) return;
    targetSpriteRenderer->sortingLayerName = kTrashLayer;
    targetSpriteRenderer->sortingOrder = sortingOrder;
}

void TwezzerTarget::SetDefaultMaterial() { engine::StartContinuation(PutDefaultMaterial(this)); }

}  // namespace operations
