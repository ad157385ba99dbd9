// Orthographic camera conversions between world and screen points.
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/presentation_fixture.h"

namespace testing_present {
namespace {

using engine::Vec3;

struct CameraTest : PresentationFixture {
    // Stays null if the built scene yields no main camera; the first test asserts this before
    // using it.
    engine::Camera* camera = nullptr;
    CameraTest() {
        Build(std::string("[") + kCamera + "]");
        camera = engine::Camera::main();
    }
};

TEST_F(CameraTest, WorldPointsLandOnTheScreenWithTheirDepth) {
    ASSERT_NE(camera, nullptr);
    // Moving the camera off the origin brings its offset into the sums; points at z 0 are then 10
    // deep.
    camera->transform()->SetPosition({1, -0.5f, -10});
    struct Case {
        Vec3 world, screen;
    } cases[] = {
        {{1, -0.5f, 0}, {640, 360, 10}},                 // under the camera: the centre
        {{1 - 9.6f, -0.5f - 5.4f, 0}, {0, 0, 10}},       // the bottom-left corner of the 19.2 x 10.8 view
        {{1 + 9.6f, -0.5f + 5.4f, 2}, {1280, 720, 12}},  // top-right, deeper
        {{2, -0.5f, -10}, {640 + 720 / 10.8f, 360, 0}},  // one unit right, on the camera plane
    };
    // Each point goes to the screen and back. For the last case one unit is 720 / 10.8 = 66.67
    // pixels, so x is 706.67, and a depth of 0 must also convert back.
    for (const Case& c : cases) {
        Vec3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
        Vec3 back = camera->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        EXPECT_NEAR(back.z, c.world.z, 1e-4f);
    }
}

TEST_F(CameraTest, TheViewFollowsTheScreenShapeAndTheOrthographicSize) {
    engine.Module<engine::Screen>().SetSize(1000, 1000);
    camera->orthographicSize = 2;
    // The size is half the view's height, so 2 gives 4 units, and a square screen makes the width
    // 4 too: 1000 / 4 = 250 pixels per unit, with the right edge at x = 2.
    EXPECT_NEAR(camera->viewSize().x, 4, 1e-5f);
    EXPECT_NEAR(camera->pixelsPerUnit(), 250, 1e-3f);
    EXPECT_NEAR(camera->ScreenToWorldPoint({1000, 500, 10}).x, 2, 1e-5f);
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOne) {
    auto* other = engine::GameObject::Create("Other");
    other->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), camera);
    camera->gameObject()->SetActive(false);
    // With the tagged camera inactive the result is null; the active untagged one does not step
    // in.
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
}  // namespace testing_present
