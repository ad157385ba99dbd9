/*
 * Animates a sprite's outline by feeding one swinging coefficient into its material as both colour
 * blend and alpha. The coefficient and its direction are locals of the routine, so sprites shine
 * independently of one another.
 */
#include "operations/outline_shine.h"

#include "engine/core/time.h"
#include "shell/accessibility.h"
#include "shell/game_settings.h"

namespace operations {

void SetOutlineShine(engine::SpriteRenderer& renderer, OutlineColors colors, float c) {
    const shell::GameSettings& settings = shell::GameSettings::Get();
    renderer.material().SetColor(settings.OUTLINE_SHADER_COLOR_PARAMETER, engine::Lerp(colors.start, colors.end, c));
    renderer.material().SetFloat(settings.OUTLINE_SHADER_ALPHA_PARAMETER, c);
}

void ResetOutline(engine::SpriteRenderer& renderer, engine::Color start) {
    SetOutlineShine(renderer, {start, start}, 0);
}

engine::Routine OutlineShine(engine::Ref<engine::SpriteRenderer> renderer, OutlineColors colors) {
    float c = 0;
    float direction = 1;
    while (renderer) {
        // Read anew each frame, so a changed setting affects a running shine. With a swing of 0.5
        // s and 0.02 s frames, c moves 0.04 per frame.
        const float swing = shell::Accessibility::PulseSeconds(shell::GameSettings::Get().TRASH_MIGATE_TIME);
        c += direction * static_cast<float>(engine::Time::Get().deltaTime) / swing;
        // Clamping at the turn keeps a long frame from pushing c outside 0..1.
        if (c >= 1) {
            c = 1;
            direction = -1;
        } else if (c < 0) {
            c = 0;
            direction = 1;
        }
        SetOutlineShine(*renderer, colors, c);
        co_await engine::NextFrame();
    }
}

}  // namespace operations
