// The particle system's emission and lifetime, on game time.
#include "engine/render/particle_system.h"
#include "engine/render/presentation_fixture.h"

namespace testing_present {
namespace {

struct ParticleTest : PresentationFixture {
    engine::ParticleSystem* particles = nullptr;
    ParticleTest() {
        auto* o = engine::GameObject::Create("P");
        particles = o->AddComponent<engine::ParticleSystem>();
    }
};

TEST_F(ParticleTest, EmitsAtItsRateAndLetsParticlesDieAfterTheirLifetime) {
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

}  // namespace
}  // namespace testing_present
