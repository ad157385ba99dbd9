/*
 * Fades a tray brace in on activation: OnActivate makes the picture fully transparent, then FadeIn
 * raises its alpha step by step to 1.
 */
#include "operations/braces.h"

#include <algorithm>

namespace operations {

DENTIST_REGISTER_COMPONENT(Braces)

namespace {
constexpr double kFadeStepSeconds = 0.01;
constexpr float kFadeStep = 0.05f;
}  // namespace

void Braces::Reflect(engine::TypeBuilder<Braces>& t) {
    t.Field("braceType", &Braces::braceType).Field("bracePart", &Braces::bracePart);
}

void Braces::FindPicture() {
    if (!bracePart) bracePart = GetComponent<engine::SpriteRenderer>();
}

void Braces::OnActivate() {
    if (!bracePart) return;
    engine::Color c = bracePart->color;
    c.a = 0;
    bracePart->SetColor(c);
    StartRoutine(FadeIn());
}

// 0.05 more alpha every 0.01 s, and at least a frame apart.
engine::Routine Braces::FadeIn() {
    // The picture is tested again after every wait, as it may be gone by then. From alpha 0 this
    // takes about twenty steps, so 0.2 s or more.
    while (bracePart && bracePart->color.a < 1) {
        engine::Color c = bracePart->color;
        c.a = std::min(1.0f, c.a + kFadeStep);
        bracePart->SetColor(c);
        co_await engine::WaitSeconds(kFadeStepSeconds);
    }
}

}  // namespace operations
