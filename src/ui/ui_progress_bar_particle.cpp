/*
 * Places the effect by linear interpolation between two scene transforms and shows or hides its
 * object from the same value. Both ends are read at each call, so a bar that has moved is followed
 * at the next SetProgress.
 */
#include "ui/ui_progress_bar_particle.h"

#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace ui {

namespace {

constexpr float kVisibleAbove = 0.01f;

}  // namespace

DENTIST_REGISTER_COMPONENT(UIProgressBarParticle)

void UIProgressBarParticle::Reflect(engine::TypeBuilder<UIProgressBarParticle>& t) {
    t.Field("particlesRect", &UIProgressBarParticle::particlesRect)
        .Field("startPoint", &UIProgressBarParticle::startPoint)
        .Field("endPoint", &UIProgressBarParticle::endPoint)
        .Field("previousProgress", &UIProgressBarParticle::previousProgress)
        .Method("SetProgress", &UIProgressBarParticle::SetProgress);
}

// Hidden until the first SetProgress decides.
void UIProgressBarParticle::OnCreate() {
    if (engine::RectTransform* rect = particlesRect.Get()) rect->gameObject()->SetActive(false);
}

void UIProgressBarParticle::SetProgress(float progress) {
    engine::RectTransform* rect = particlesRect.Get();
    engine::Transform* start = startPoint.Get();
    engine::Transform* end = endPoint.Get();
    if (rect && start && end) {
        rect->gameObject()->SetActive(progress > kVisibleAbove);
        const engine::Vec3 from = start->position();
        // With ends at x = 100 and 300, progress 0.25 gives 150; clamping keeps 1.2 at 300.
        rect->SetPosition(from + (end->position() - from) * engine::Clamp01(progress));
    }
    // Stored unclamped, and even when a reference is missing.
    previousProgress = progress;
}

}  // namespace ui
