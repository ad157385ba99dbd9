#pragma once
// ParticleSystem: a simple emitter drawn as a renderer. Particles start at the object's position
// (within `shapeRadius`), fly in `direction` (degrees, 90 = up) spread by `spreadAngle`, fall with
// `gravity`, and over their life scale from startSize to startSize * endSizeMultiplier and blend
// from startColor to endColor. Emission: `rateOverTime` particles a second plus `burstCount` at
// each start of a cycle of `duration` seconds; a non-looping system stops emitting after one
// cycle. Particles live in world space. The picture is `sprite`, or a soft round dot. With
// `useAutoRandomSeed` (the default) the pattern is drawn from the engine's random source at the
// first Play, so it differs between systems and repeats in a run with the same seed; without it
// `seed` fixes the pattern.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class ParticleSystem : public Renderer {
    DENTIST_COMPONENT(ParticleSystem, Renderer)
public:
    static void Reflect(TypeBuilder<ParticleSystem>& t);

    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 1;
    float startSpeed = 2;
    float startSize = 0.3f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    float endSizeMultiplier = 1;
    float rateOverTime = 10;
    int burstCount = 0;
    int maxParticles = 500;
    Vec2 gravity;
    float direction = 90;
    float spreadAngle = 360;
    float shapeRadius = 0;
    float startRotationSpeed = 0;  // degrees a second, random sign
    std::shared_ptr<Sprite> sprite;
    bool useAutoRandomSeed = true;
    std::uint32_t seed = 1;

    void Play();
    // Stops emitting; the particles alive finish their lives (or vanish with clear).
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // Emitting, or particles still alive.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    Vec3 particlePosition(int index) const { return particles_.at(static_cast<std::size_t>(index)).position; }

    void Advance(float dt) override;
    void Draw(DrawContext& context, const Camera& camera) override;

protected:
    void OnActivate() override;

private:
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float age, lifetime, size, rotation, spin;
    };
    float Random01();
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    std::uint32_t rng_ = 0;  // seeded at the first Play
};

}  // namespace engine
