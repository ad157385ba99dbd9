/*
 * Simulates and draws particles kept in one vector. Play seeds the generator, resets the cycle and
 * fires the burst; Advance then moves the live particles, removes the expired ones and turns
 * elapsed time into calls to Emit. Draw changes none of that state, so drawing through several
 * cameras does not speed the particles up. Random choices all come from rng_, so the order of the
 * calls to Random01 is part of the pattern.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/draw_context.h"
#include "engine/render/screen_quad.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(ParticleSystem)

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    t.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("endSizeMultiplier", &ParticleSystem::endSizeMultiplier)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("direction", &ParticleSystem::direction)
        .Field("spreadAngle", &ParticleSystem::spreadAngle)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("startRotationSpeed", &ParticleSystem::startRotationSpeed)
        .Field("sprite", &ParticleSystem::sprite)
        .Field("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed)
        .Field("seed", &ParticleSystem::seed)
        .Method("Play", &ParticleSystem::Play)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit);
}

namespace {
// A soft white dot for systems without a sprite.
const std::shared_ptr<Sprite>& DefaultDot() {
    static const std::shared_ptr<Sprite> dot = [] {
        constexpr int kSize = 32;
        ImagePixels image;
        image.width = image.height = kSize;
        // Every byte starts at 255, so the colour is white throughout and the loop below writes
        // only the alpha.
        image.rgba.assign(kSize * kSize * 4, 255);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Maps pixel centres to -1..1: x = 0 gives -0.96875 and x = 31 gives 0.96875, so
                // the dot is symmetric.
                float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
                // The clamp matters in the corners, where the distance exceeds 1 and the second
                // square root would get a negative number. Halfway out a is 0.5, which becomes
                // alpha 180.
                float a = Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
                image.rgba[(y * kSize + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(std::sqrt(a) * 255));
            }
        // Drawn at its particle's size, so only the aspect of this sprite matters.
        return std::make_shared<Sprite>(std::make_shared<Texture>(std::move(image), "particle_dot"), Vec2{0.5f, 0.5f},
                                        100.0f, 0.32f);
    }();
    return dot;
}
}  // namespace

void ParticleSystem::OnActivate() {
    if (playOnAwake) Play();
}

float ParticleSystem::Random01() {
    // A xorshift step: zero would map to itself for ever, which is why Play never leaves rng_ at
    // 0. The low 24 bits over 2^24 fit a float exactly, so the result can be 0 but stays below 1.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ & 0xFFFFFF) / static_cast<float>(0x1000000);
}

void ParticleSystem::Play() {
    // Zero means not seeded yet. Later calls keep the state, so a replay continues the random
    // sequence instead of repeating it.
    if (rng_ == 0) {
        rng_ = useAutoRandomSeed ? static_cast<std::uint32_t>(GameRandom().Next()) : seed;
        if (rng_ == 0) rng_ = 1;  // the shift generator's one dead state
    }
    // Playing while already emitting changes nothing; in particular it fires no second burst.
    if (emitting_) return;
    emitting_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    Vec3 origin = transform()->position();
    // The cap is tested for each particle; those over it are dropped, not owed to a later frame.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // The square root spreads the points evenly over the disc: a quarter of them land within
        // half the radius, matching its share of the area. Without it half of them would.
        float r = shapeRadius * std::sqrt(Random01());
        float placeAngle = Random01() * 2 * kPi;
        // The spread is centred on the direction: 90 with a spread of 30 gives angles from 75 to
        // 105 degrees.
        float angle = (direction + (Random01() - 0.5f) * spreadAngle) * kDeg2Rad;
        float spin = startRotationSpeed * (Random01() < 0.5f ? -1.0f : 1.0f);
        // The smallest lifetime of 0.001 keeps the age / lifetime division in Draw away from zero.
        particles_.push_back({origin + Vec3(std::cos(placeAngle) * r, std::sin(placeAngle) * r, 0),
                              Vec2(std::cos(angle), std::sin(angle)) * startSpeed, 0, std::max(startLifetime, 1e-3f),
                              startSize, Random01() * 360.0f, spin});
    }
}

void ParticleSystem::Advance(float dt) {
    for (auto& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so gravity already acts on the movement of this same
        // step.
        p.velocity += gravity * dt;
        p.position += Vec3(p.velocity * dt);
        p.rotation += p.spin * dt;
    }
    // Expired particles go before new ones are emitted, which frees their places under
    // maxParticles in this step. It also keeps age / lifetime below 1 in Draw.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;
    cycleTime_ += dt;
    // Carries the fraction of a particle between frames: a rate of 10 at 60 frames a second adds
    // about 0.17 a frame, so one appears roughly every sixth frame.
    emitDebt_ += rateOverTime * dt;
    int whole = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(whole);
    Emit(whole);
    if (cycleTime_ >= duration) {
        if (!looping) {
            emitting_ = false;
            return;
        }
        // Subtracting keeps the overshoot, so cycles do not drift: 5.01 with a duration of 5
        // starts the next cycle at 0.01.
        cycleTime_ -= duration;
        Emit(burstCount);
    }
}

void ParticleSystem::Draw(DrawContext& context, const Camera& camera) {
    const std::shared_ptr<Sprite>& picture = sprite ? sprite : DefaultDot();
    Vec2 aspect = picture->worldSize();
    float longest = std::max(aspect.x, aspect.y);
    if (longest <= 0) return;
    // Scales the longer side to 1 and keeps the proportions: a 2 by 1 sprite becomes 1 by 0.5, so
    // a particle's size is its longer side in world units.
    aspect = aspect / longest;
    for (const auto& p : particles_) {
        float t = p.age / p.lifetime;
        float size = p.size * Lerp(1.0f, endSizeMultiplier, t);
        Color c = Lerp(startColor, endColor, t);
        if (size <= 0 || c.a <= 0) continue;
        Mat4 m = Mat4::TRS(p.position, Quat::Euler({0, 0, p.rotation}), {size, size, 1});
        // Centred on the particle whatever the sprite's pivot is, so it spins about its middle.
        Rect local{-aspect.x * 0.5f, -aspect.y * 0.5f, aspect.x, aspect.y};
        ScreenQuad q = ProjectWorldRect(m, local, camera, context.height());
        context.DrawQuad(picture->texture(), q.corners, ToSdlColor(c));
    }
}

}  // namespace engine
