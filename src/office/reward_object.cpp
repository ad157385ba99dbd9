#include "office/reward_object.h"

#include <cmath>

#include "engine/core/project.h"
#include "engine/core/transform.h"
#include "engine/input/drag_translate.h"
#include "engine/input/finger_down_detector.h"
#include "engine/input/finger_selectable.h"
#include "engine/input/select_by_finger.h"
#include "engine/input/touch_detector.h"
#include "engine/tween/tweening.h"
#include "office/dentist_game_manager.h"
#include "office/touch_gesture_setup.h"
#include "shell/game_settings.h"
#include "sound/sound_control.h"

namespace office {

DENTIST_REGISTER_COMPONENT(RewardObject)

engine::Ref<engine::TouchDetector> RewardObject::_touchDetector;
engine::Ref<engine::SelectByFinger> RewardObject::_selectByFinger;
engine::Ref<engine::FingerDownDetector> RewardObject::_fingerDown;

namespace {
constexpr float kSettleTime = 0.2f;
constexpr int kHeldSortingOrder = 100;
}  // namespace

void RewardObject::Reflect(engine::TypeBuilder<RewardObject>& t) {
    t.Field("deviations", &RewardObject::deviations)
        .Field("objCollider", &RewardObject::objCollider)
        .Field("spriteRenderer", &RewardObject::spriteRenderer)
        .Field("rewardAudioClip", &RewardObject::rewardAudioClip)
        .Field("defaultSortingLayerName", &RewardObject::defaultSortingLayerName)
        .Field("defaultSortingOrder", &RewardObject::defaultSortingOrder)
        .Field("isMovingEnabled", &RewardObject::isMovingEnabled)
        .Method("OnMouseUpAction", &RewardObject::OnMouseUpAction)
        .Method("ReturnToStartPos", &RewardObject::ReturnToStartPos)
        .Method("ReturnToStartPoint", &RewardObject::ReturnToStartPoint)
        .Method("EnableMoving", &RewardObject::EnableMoving)
        .Method("DisableMoving", &RewardObject::DisableMoving);
}

void RewardObject::OnCreate() {
    SetupTouchComponents();
    startScale = transform()->localScale();
    startLocalPos = transform()->localPosition();
    EnableMoving();
    startGraphicsLocalPosition = transform()->localPosition();
    startGraphicsRotation = transform()->localEulerAngles();
}

void RewardObject::OnStart() {
    if (DentistGameManager* driver = DentistGameManager::Instance(); driver && driver->skeletonCharacterMouth)
        targetPos = driver->skeletonCharacterMouth->transform()->position();
    SetupTouchComponents();
}

void RewardObject::SetupTouchComponents() {
    EnsureSharedTouchObjects(_touchDetector, _selectByFinger, _fingerDown);
    EnsureDragComponents(gameObject(), _dragTranslate, _selectable);
}

void RewardObject::EnableMoving() {
    SetComponentsEnabled({_selectable.Get(), _dragTranslate.Get(), _fingerDown.Get(), _selectByFinger.Get()}, true);
    isMovingEnabled = true;
}

void RewardObject::DisableMoving() {
    SetComponentsEnabled({_selectable.Get(), _dragTranslate.Get(), _fingerDown.Get(), _selectByFinger.Get()}, false);
    isMovingEnabled = false;
}

void RewardObject::OnPress() {
    if (!isMovingEnabled) return;
    moveToStartPosTween.Kill();
    if (!spriteRenderer) return;
    const auto& layers = engine::ProjectSettings::Current().sortingLayers;
    if (!layers.empty()) spriteRenderer->sortingLayerName = layers.back();
    spriteRenderer->sortingOrder = kHeldSortingOrder;
}

void RewardObject::OnClick() { OnMouseUpAction(); }

void RewardObject::OnRelease() { OnMouseUpAction(); }

void RewardObject::OnMouseUpAction() {
    // A given present stays where the patient took it.
    if (!isPatientRewarded) {
        ReturnToStartPoint();
        if (gameObject()->activeInHierarchy()) ReturnToStartPos();
    }
    if (spriteRenderer) {
        spriteRenderer->sortingLayerName = defaultSortingLayerName;
        spriteRenderer->sortingOrder = defaultSortingOrder;
    }
}

// The settling tweens are left unstored: ReturnToStartPos calls this again right away, and
// completing the first pair there would snap the present home. The return tween, made after
// them, sets the pace.
void RewardObject::ReturnToStartPoint() {
    rotateToPressedPosTween.Complete();
    engine::DOLocalRotate(transform(), startGraphicsRotation, kSettleTime);
    _moveToPressedPosTween.Complete();
    engine::DOLocalMove(transform(), startGraphicsLocalPosition, kSettleTime);
}

void RewardObject::ReturnToStartPos() {
    ReturnToStartPoint();
    moveToStartPosTween.Kill();
    moveToStartPosTween = engine::DOLocalMove(transform(), startLocalPos, shell::GameSettings::Get().TOOLS_RETURN_TIME);
}

bool RewardObject::IsOnTarget() const {
    const engine::Vec3 p = transform()->position();
    return std::fabs(p.x - targetPos.x) < deviations.x && std::fabs(p.y - targetPos.y) < deviations.y;
}

void RewardObject::Tick() {
    if (isPatientRewarded || !IsOnTarget()) return;
    if (sound::SoundControl* soundControl = sound::SoundControl::Instance.Get())
        soundControl->PlayCustomEffectClip(rewardAudioClip, std::nullopt, false);
    isPatientRewarded = true;
    DisableMoving();
    OnSelectItem.Raise(this);
}

}  // namespace office
