/*
 * Pins down the numbers that place figures in the world pass: draw order from depth, shadow size
 * from height, and the easing of the camera. The first two tests call static functions with plain
 * numbers. The fixture tests build a scene, step the engine so that components move their
 * transforms, and then read those transforms and the layer's list of drawn sprites.
 */
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/Camera2D.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/sprites/SpriteRenderer.h"
#include "scavenge/world/CameraFollow.h"
#include "scavenge/world/ShadowForActor.h"
#include "scavenge/world/SpriteZOrder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

TEST(SpriteZOrder, OrdersByDepthWithHalvesToEven) {
    // Depth and anchor are added, multiplied by -20 and rounded, a half going to the even number:
    // 0.125 gives -2.5 and so -2, but 0.175 gives -3.5 and so -4. The sum 1.0 + 0.1 gives -22.
    const struct {
        float Depth;
        float Anchor;
        int Order;
    } cases[] = {{0.125f, 0, -2}, {0.175f, 0, -4}, {-0.125f, 0, 2}, {1.0f, 0.1f, -22}, {0.0f, -0.5f, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(SpriteZOrder::OrderFor(c.Depth, c.Anchor), c.Order) << c.Depth << " + " << c.Anchor;
}

TEST(ShadowForActor, ShrinksOnlyOnceTheActorRisesAboveATenthOfTheDivider) {
    EXPECT_EQ(ShadowForActor::ScaleFactor(0.3f, 3), 1.0f);
    EXPECT_EQ(ShadowForActor::ScaleFactor(0, 3), 1.0f);
    // Both results fit 1 / (height / divider + 0.9). At a tenth of the divider the sum is exactly
    // 1, so the size does not jump where the shrinking starts.
    EXPECT_FLOAT_EQ(ShadowForActor::ScaleFactor(3, 3), 1 / 1.9f);
    EXPECT_FLOAT_EQ(ShadowForActor::ScaleFactor(1.5f, 1), 1 / 2.4f);
}

class WorldPassTest : public quelvar::platform::testing::EngineTest {};

TEST_F(WorldPassTest, ShadowStaysOnTheFloorAndDeeperSpritesDrawFirst) {
    auto& scene = LoadNow("World");
    auto& camera = scene.CreateObject("Camera").AddComponent<Camera2D>();
    camera.CullMargin = 50;
    auto& actor = scene.CreateObject("Actor");
    BuildActorSprite(actor, {255, 0, 0, 255});
    auto& front = scene.CreateObject("Front");
    front.Transform().LocalPosition = {1, -1, 0};
    BuildActorSprite(front, {0, 255, 0, 255});
    auto& faraway = scene.CreateObject("FarAway");
    faraway.Transform().LocalPosition = {100, 0, 0};
    BuildActorSprite(faraway, {0, 0, 255, 255});
    engine.Step(FRAME_SECONDS);
    actor.Transform().LocalPosition = {0, 2, 3};
    engine.Step(FRAME_SECONDS);
    engine.Step(FRAME_SECONDS);
    const auto* shadowObject = actor.GetComponent<ShadowForActor>()->Shadow.Get();
    ASSERT_NE(shadowObject, nullptr);
    EXPECT_FLOAT_EQ(shadowObject->Transform().LocalScale.X, 1 / 1.9f);
    EXPECT_NEAR(shadowObject->Transform().Position().Z, ShadowForActor::FLOOR_HEIGHT, 1e-6f);
    EXPECT_FLOAT_EQ(shadowObject->Transform().Position().Y, 2);

    HeadlessRenderer renderer;
    SceneLayer layer;
    layer.Draw(renderer);
    // FarAway adds neither a shadow nor a sprite here, so three figures leave four names.
    std::vector<std::string> drawn;
    for (const auto& sprite : layer.Drawn())
        drawn.push_back(sprite.Object);
    // Shadows lie under everything standing; the deeper actor stands behind the nearer one.
    EXPECT_THAT(drawn, ::testing::ElementsAre("Shadow", "Shadow", "Sprite", "Sprite"));
    EXPECT_EQ(layer.Drawn()[2].Tint.R, 255);
    EXPECT_EQ(layer.Drawn()[3].Tint.G, 255);
    const auto* far = faraway.GetComponentInChildren<SpriteRenderer>();
    EXPECT_FALSE(far->IsVisible()) << "outside the view and its margin";
}

TEST_F(WorldPassTest, TheCameraEasesTowardItsTargetEveryPhysicsStep) {
    auto& scene = LoadNow("Follow");
    auto& target = scene.CreateObject("Target");
    target.Transform().LocalPosition = {10, 0, 0};
    auto& follow = scene.CreateObject("Camera").AddComponent<CameraFollow>();
    // A step closes Speed times the frame time of the remaining gap, 5 * 0.02 = 0.1: first 1.0 of
    // 10, then 0.9 of the 9 left.
    follow.Speed = 5;
    follow.SetFollowed(&target);
    engine.Step(FRAME_SECONDS);
    EXPECT_FLOAT_EQ(follow.Object().Transform().Position().X, 1.0f);
    engine.Step(FRAME_SECONDS);
    EXPECT_FLOAT_EQ(follow.Object().Transform().Position().X, 1.9f);
}

} // namespace
