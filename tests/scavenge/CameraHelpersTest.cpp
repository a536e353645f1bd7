/*
 * Tests three scene helpers: signs that keep the roll of another object, props that spin, and
 * controls that change the camera's view matrix and cull margin. The billboard test depends on
 * drawing as well as stepping, because a draw decides whether a sign is in view and the next step
 * turns the registered ones. The other tests set fields, step the engine and read the resulting
 * transform or screen point.
 */
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/Camera2D.h"
#include "platform/sprites/SceneLayer.h"
#include "scavenge/world/Billboard.h"
#include "scavenge/world/CameraSettings.h"
#include "scavenge/world/SpinFree.h"

#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

class CameraHelpersTest : public quelvar::platform::testing::EngineTest {
protected:
    CameraHelpersTest() : scene(LoadNow("Helpers")) {}
    Scene& scene;
};

TEST_F(CameraHelpersTest, ABillboardKeepsTheRollOfItsTopObjectWhileVisible) {
    scene.CreateObject("Camera").AddComponent<Camera2D>();
    auto& system = scene.CreateObject("Billboards").AddComponent<BillboardSystem>();
    scene.CreateObject("Second").AddComponent<BillboardSystem>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "More than one BillboardSystem in scene."));
    EXPECT_EQ(BillboardSystem::I(), &system);

    auto& top = scene.CreateObject("Top");
    top.Transform().LocalAngle = -30;
    auto& sign = scene.CreateObject("Sign");
    // Inactive until TopObject is set, since waking is when the sign is moved under a new parent
    // named after it.
    sign.SetActive(false);
    sign.Transform().LocalPosition = {1, 2, 0};
    sign.AddComponent<SpriteRenderer>().InWorld = true;
    sign.GetComponent<SpriteRenderer>()->Size = {1, 1};
    sign.AddComponent<Billboard>().TopObject = &top;
    sign.SetActive(true);
    ASSERT_NE(sign.Parent(), nullptr);
    EXPECT_EQ(sign.Parent()->Name(), "GRP_Sign");
    // The move to the new parent keeps the world position.
    EXPECT_FLOAT_EQ(sign.Transform().Position().Y, 2);

    HeadlessRenderer renderer;
    SceneLayer layer;
    // This draw finds the sign in view and registers it; without it the step below would have
    // nothing to turn.
    layer.Draw(renderer);
    EXPECT_EQ(system.Count(), 1u);
    engine.Step(FRAME_SECONDS);
    // The roll of -30 reads as 330 because Angle gives the same direction as a positive angle.
    EXPECT_NEAR(sign.Transform().Angle(), 330, 1e-3f);
    sign.Transform().SetPosition({500, 0, 0});
    layer.Draw(renderer);
    EXPECT_EQ(system.Count(), 0u) << "out of view: unregistered";
}

TEST_F(CameraHelpersTest, SpinnersTurnAndEaseOutOfAReversal) {
    auto& prop = scene.CreateObject("Fan");
    auto& spin = prop.AddComponent<SpinFree>();
    spin.Spin = true;
    spin.Speed = 50;
    spin.Direction = -1;
    // With Direction at -1 and a positive change speed, the spin slows to a stop before it would
    // reverse.
    spin.DirectionChangeSpeed = 2;
    for (int frame = 0; frame < 50; ++frame)
        engine.Step(FRAME_SECONDS);
    // Direction grows by 0.02 per frame: -1 to 0 over 50 frames; the angle turns back first.
    EXPECT_NEAR(spin.Direction, 0, 1e-4f);
    EXPECT_GT(prop.Transform().LocalAngle, 0) << "reversed clockwise spin turns the angle up";
}

TEST_F(CameraHelpersTest, TheCameraMatrixIsIdentityByDefaultAndScalesThePicture) {
    auto& object = scene.CreateObject("Camera");
    auto& camera = object.AddComponent<Camera2D>();
    auto& matrix = object.AddComponent<CamMatrixControl>();
    object.AddComponent<BillboardsFix>().MarginPixels = 90;
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(camera.View, Camera2D::IDENTITY);
    EXPECT_EQ(camera.CullMargin, 90);
    matrix.Scale = 2;
    matrix.Translation = {10, -5};
    engine.Step(FRAME_SECONDS);
    const Point point = camera.WorldToScreen({1, 0, 0});
    // The picture's centre is (960, 540) and a unit is 80 pixels. One unit doubled is 160, and the
    // shift of 10 is added unscaled: 1130. Y is 540 - 5 = 535.
    EXPECT_FLOAT_EQ(point.X, 960 + 2 * 80 + 10);
    EXPECT_FLOAT_EQ(point.Y, 540 - 5);
    EXPECT_FLOAT_EQ(camera.ViewScale(), 2);
}

} // namespace
