/*
 * Drives a tooth's hint, progress outline and stained or white look. HintTooth starts an endless
 * Blink routine and DisableHint ends it with a fade. SetProgress turns progress into an arc angle
 * on the fill material and ends the hint itself near completion. The isToothProgressBarActive flag
 * decides whether hinting also brings up the outline. Whether the fang takes part is asked of the
 * current character each time, so it can change between calls.
 */
#include "office/tooth.h"

#include <cmath>

#include "engine/tween/target_tweens.h"
#include "office/dentist_game_manager.h"
#include "shell/accessibility.h"
#include "shell/game_settings.h"
#include "sound/sound_control.h"

namespace office {

namespace {
constexpr engine::Color kArcMaterialColor{0, 1, 0, 1};

// Slowed on a calm screen.
float BlinkDuration() {
    return shell::Accessibility::PulseSeconds(shell::GameSettings::Get().BLINK_TOOTH_ANIMATION_DURATION);
}

bool CurrentCharacterUsesFangs() {
    DentistGameManager* manager = DentistGameManager::Instance();
    return manager && manager->currentCharacter && manager->currentCharacter->isUseFang;
}
}  // namespace

void Tooth::Reflect(engine::TypeBuilder<Tooth>& t) {
    t.Field("toothView", &Tooth::toothView)
        .Field("toothHintView", &Tooth::toothHintView)
        .Field("outlineStartViewObject", &Tooth::outlineStartViewObject)
        .Field("outlineFillSpriteObject", &Tooth::outlineFillSpriteObject)
        .Field("fang", &Tooth::fang)
        .Field("yellowFangSprite", &Tooth::yellowFangSprite)
        .Field("whiteFangSprite", &Tooth::whiteFangSprite)
        .Field("yellowToothSprite", &Tooth::yellowToothSprite)
        .Field("whiteToothSprite", &Tooth::whiteToothSprite)
        .Field("toothTransform", &Tooth::toothTransform)
        .Field("fillParameterName", &Tooth::fillParameterName)
        .Field("green", &Tooth::green)
        .Field("transparent", &Tooth::transparent)
        .Field("isToothProgressBarActive", &Tooth::isToothProgressBarActive)
        .Method("HintTooth", &Tooth::HintTooth)
        .Method("DisableHint", &Tooth::DisableHint)
        .Method("SetToothProgressBarActive", &Tooth::SetToothProgressBarActive)
        .Method("SetProgress", &Tooth::SetProgress)
        .Method("SetToothWhiteness", &Tooth::SetToothWhiteness);
}

engine::Material* Tooth::outlineFillMaterial() const {
    return outlineFillSpriteRenderer ? &outlineFillSpriteRenderer->material() : nullptr;
}

// Without a material the arc reads as empty.
float Tooth::ArcAngle() const {
    engine::Material* material = outlineFillMaterial();
    return material ? material->GetFloat(fillParameterName) : 360.0f;
}

void Tooth::SetArcAngle(float degrees) {
    if (engine::Material* material = outlineFillMaterial()) material->SetFloat(fillParameterName, degrees);
}

void Tooth::SetOutlinesActive(bool active) {
    if (outlineStartViewObject) outlineStartViewObject->SetActive(active);
    if (outlineFillSpriteObject) outlineFillSpriteObject->SetActive(active);
}

void Tooth::OnCreate() {
    if (!toothTransform) toothTransform = transform();
    if (outlineStartViewObject) {
        outlineStartViewObject->SetActive(false);
        outlineStartSpriteRenderer = outlineStartViewObject->GetComponent<engine::SpriteRenderer>();
    }
    if (outlineFillSpriteObject) {
        outlineFillSpriteObject->SetActive(false);
        // The renderer has to be found before the two lines below, since both reach the material
        // through it.
        outlineFillSpriteRenderer = outlineFillSpriteObject->GetComponent<engine::SpriteRenderer>();
        if (engine::Material* material = outlineFillMaterial()) material->SetColor("_Color", kArcMaterialColor);
        SetArcAngle(360);
    }
}

void Tooth::OnStart() {
    if (DentistGameManager* manager = DentistGameManager::Instance()) completeSound = manager->ToothCompleteSound();
    // Has to come before FangHint is used, which returns null until toothHint is found.
    if (toothHintView) toothHint = toothHintView->GetComponent<ToothHint>();
    if (CurrentCharacterUsesFangs())
        if (engine::SpriteRenderer* hint = FangHint()) hint->gameObject()->SetActive(true);
    SetToothWhiteness(false);
}

engine::SpriteRenderer* Tooth::FangHint() const { return toothHint ? toothHint->fangHint.Get() : nullptr; }

// A fanged patient whose tooth has no fang hint still blinks, through the ordinary overlay.
engine::SpriteRenderer* Tooth::HintSprite() const {
    engine::SpriteRenderer* fangHint = FangHint();
    if (fangHint && CurrentCharacterUsesFangs()) return fangHint;
    return toothHintView.Get();
}

void Tooth::HintTooth() {
    if (!gameObject()->activeInHierarchy()) return;
    // Stops the earlier blink, so repeated calls do not leave several routines recolouring the
    // same sprite.
    StopRoutine(_blinkRoutine);
    _blinkRoutine = StartRoutine(Blink(-1, BlinkDuration()));
}

// A negative loopsCount blinks until stopped. Each loop has two halves, to green and back to
// transparent; as HintTooth passes the tween's own duration as the wait, 0.5 s gives a full blink
// every second.
engine::Routine Tooth::Blink(int loopsCount, float timeBetweenLoops) {
    if (isToothProgressBarActive) SetOutlinesActive(true);
    for (int loop = 0; loopsCount < 0 || loop < loopsCount; ++loop) {
        for (const engine::Color& target : {green, transparent}) {
            hintTween_.Kill();
            // The sprite is chosen anew for each half, so a change of character moves the blink to
            // the right picture.
            if (engine::SpriteRenderer* hint = HintSprite()) hintTween_ = engine::DOColor(hint, target, BlinkDuration());
            co_await engine::WaitSeconds(timeBetweenLoops);
        }
    }
}

void Tooth::DisableHint() {
    // The fade runs only when a blink was going, and clearing the handle at the end keeps a second
    // call from starting it again.
    if (_blinkRoutine.IsRunning()) {
        StopAllRoutines();
        hintTween_.Kill();
        fangHintTween_.Kill();
        if (toothHintView) hintTween_ = engine::DOColor(toothHintView.Get(), transparent, BlinkDuration());
        // Both pictures are faded because the blink may have used either; the separate handle lets
        // the two fades run side by side.
        if (engine::SpriteRenderer* fangHint = FangHint())
            fangHintTween_ = engine::DOColor(fangHint, transparent, BlinkDuration());
        _blinkRoutine = {};
    }
    // Done even when nothing was blinking: SetProgress ignores its calls while the fill object is
    // off.
    if (isToothProgressBarActive && outlineFillSpriteObject) {
        outlineFillSpriteObject->SetActive(true);
        if (outlineFillSpriteRenderer) outlineFillSpriteRenderer->SetColor(engine::Color::White());
    }
}

void Tooth::SetToothProgressBarActive(bool isActive) {
    SetOutlinesActive(isActive);
    // The arc is emptied whether the bar goes on or off, so the next operation does not begin with
    // the last one's fill.
    SetArcAngle(360);
    isToothProgressBarActive = isActive;
}

void Tooth::SetProgress(float progressOnCurrentMechanic) {
    if (!outlineFillSpriteObject || !outlineFillSpriteObject->activeSelf()) return;
    // The angle is the part still empty: progress 0.25 gives 270 degrees, 0.75 gives 90.
    SetArcAngle(360 - progressOnCurrentMechanic * 360);
    // Progress counts as complete a little early: 0.95 is 0.05 away from 1 and passes, while 0.85
    // is 0.15 away and does not.
    if (std::abs(progressOnCurrentMechanic - 1) < 0.1f) {
        sound::SoundControl::PlayEffectOnce(completeSound);
        SetArcAngle(360);
        SetOutlinesActive(false);
        DisableHint();
    }
}

void Tooth::SetToothWhiteness(bool isWhite) {
    // The tooth changes only when both pictures are set; with one missing it keeps the sprite it
    // has.
    if (toothView && yellowToothSprite && whiteToothSprite) toothView->sprite = isWhite ? whiteToothSprite : yellowToothSprite;
    if (CurrentCharacterUsesFangs() && fang) fang->sprite = isWhite ? whiteFangSprite : yellowFangSprite;
}

DENTIST_REGISTER_COMPONENT(Tooth)

}  // namespace office
