// The particle system's emission and lifetime, on game time.
#include <nlohmann/json.hpp>

#include "engine/render/particle_system.h"
#include "engine/render/presentation_fixture.h"

namespace testing_present {
namespace {

// The system is added in the constructor, so it is already playing with its default settings when
// a test body begins.
struct ParticleTest : PresentationFixture {
    engine::ParticleSystem* particles = nullptr;
    ParticleTest() {
        auto* o = engine::GameObject::Create("P");
        particles = o->AddComponent<engine::ParticleSystem>();
    }
};

TEST_F(ParticleTest, EmitsAtItsRateAndLetsParticlesDieAfterTheirLifetime) {
    // Emission began on awake, so the system is stopped before its settings change, and Play then
    // starts a new cycle with its burst.
    particles->Stop(true);
    particles->rateOverTime = 30;
    particles->startLifetime = 0.5f;
    particles->burstCount = 4;
    particles->Play();
    EXPECT_EQ(particles->particleCount(), 4);  // the burst
    Frame(12);                                  // 0.2 s: 6 more
    EXPECT_EQ(particles->particleCount(), 10);
    particles->Stop();
    EXPECT_TRUE(particles->IsPlaying());  // still alive
    // 31 frames are about 0.517 s, just past the 0.5 s lifetime, so even a particle born on the
    // last emitting frame is gone.
    Frame(31);
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_FALSE(particles->IsPlaying());
}

TEST_F(ParticleTest, ANonLoopingSystemStopsAfterOneCycleAndPlaysOnAwake) {
    EXPECT_TRUE(particles->isEmitting());  // playOnAwake
    particles->Stop(true);
    particles->looping = false;
    particles->duration = 0.5f;
    particles->Play();
    Frame(31);
    EXPECT_FALSE(particles->isEmitting());
}

// The copy is placed before its hooks run, so a burst played on awake starts where the copy is.
TEST_F(ParticleTest, ABurstInstantiatedAtAPointEmitsAroundThatPoint) {
    // The template's own position lies about 14.5 units from the requested point, so a burst
    // emitted before the copy is placed would land far outside the radius. With a rate of 0, the
    // 12 particles can come from the burst alone.
    const engine::Template burst{"burst.json", std::make_shared<const engine::Json>(engine::Json::parse(R"({"id": 1,
        "name": "Burst", "transform": {"position": [-7, -7, 0]},
        "components": [{"id": 2, "type": "ParticleSystem",
                        "fields": {"burstCount": 12, "shapeRadius": 0.5, "rateOverTime": 0}}]})"))};
    const engine::Vec3 at{4, 2.5f, 0};
    engine::GameObject* copy = engine::Instantiate(burst, at, engine::Quat::Identity());
    ASSERT_NE(copy, nullptr);
    auto* system = copy->GetComponent<engine::ParticleSystem>();
    ASSERT_EQ(system->particleCount(), 12);
    for (int i = 0; i < system->particleCount(); ++i) {
        engine::Vec3 p = system->particlePosition(i);
        // The small margin absorbs float rounding for a particle on the rim of the shape.
        EXPECT_LE(std::hypot(p.x - at.x, p.y - at.y), 0.5f + 1e-4f) << i;
    }
}

}  // namespace
}  // namespace testing_present
