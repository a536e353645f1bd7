/*
 * Checks how a child's world placement follows from its parent's, what re-parenting does to it,
 * and which layers and tags an object takes. Each test builds its objects in a scene from LoadNow,
 * writes the local fields directly and reads back world values. The world setters are checked by
 * reading the same world value again.
 */
#include "platform/errors/EngineException.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

using namespace quelvar::platform;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.X, expected.X, 1e-5f);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-5f);
    EXPECT_NEAR(actual.Z, expected.Z, 1e-5f);
}

class TransformTest : public quelvar::platform::testing::EngineTest {};

TEST_F(TransformTest, PlacementComposesThroughParents) {
    auto& scene = LoadNow("Placement");
    auto& parent = scene.CreateObject("Parent");
    parent.Transform().LocalPosition = {10, 20, 1};
    parent.Transform().LocalAngle = 90;
    parent.Transform().LocalScale = {2, 3};
    auto& child = parent.CreateChild("Child");
    child.Transform().LocalPosition = {1, 1, 0.5f};
    child.Transform().LocalAngle = 10;
    // (2, 3) turned a quarter: (-3, 2).
    ExpectNear(child.Transform().Position(), {7, 22, 1.5f});
    EXPECT_NEAR(child.Transform().Angle(), 100, 1e-4f);
    EXPECT_FLOAT_EQ(child.Transform().LossyScale().Y, 3);

    // With the parent mirrored, the child's own 10 degrees count backwards, so its world angle is
    // 90 - 10 = 80 instead of 100.
    parent.Transform().MirrorX = true;
    // x flips before the turn: (-2, 3) turned a quarter is (-3, -2); the child turns the other way.
    ExpectNear(child.Transform().Position(), {7, 18, 1.5f});
    EXPECT_NEAR(child.Transform().Angle(), 80, 1e-4f);
    EXPECT_TRUE(child.Transform().WorldMirrorX());

    // The setters must undo the parent's turn, mirror and scale: to land on the origin the child
    // needs local x 10, y 10/3 and z -1, and then a local angle of 60, since 90 - 60 = 30.
    child.Transform().SetPosition({0, 0, 0});
    child.Transform().SetAngle(30);
    ExpectNear(child.Transform().Position(), {0, 0, 0});
    EXPECT_NEAR(child.Transform().Angle(), 30, 1e-4f);
}

TEST_F(TransformTest, SetParentKeepsTheWorldPlacementWhenAsked) {
    auto& scene = LoadNow("Parents");
    auto& target = scene.CreateObject("Target");
    target.Transform().LocalPosition = {5, 0, 0};
    target.Transform().LocalAngle = 45;
    for (bool keep : {true, false}) {
        auto& moved = scene.CreateObject("Moved");
        moved.Transform().LocalPosition = {1, 2, 3};
        moved.Transform().LocalAngle = 45;
        moved.SetParent(&target, keep);
        if (keep) {
            ExpectNear(moved.Transform().Position(), {1, 2, 3});
            EXPECT_NEAR(moved.Transform().Angle(), 45, 1e-4f);
            // The target's 45 degrees are taken out of the local angle, 45 - 45 = 0, to keep the
            // world angle.
            EXPECT_NEAR(moved.Transform().LocalAngle, 0, 1e-4f);
        } else {
            ExpectNear(moved.Transform().LocalPosition, {1, 2, 3});
            // Here the local values stay and the target's turn adds on: 45 + 45 = 90.
            EXPECT_NEAR(moved.Transform().Angle(), 90, 1e-4f);
        }
    }
}

TEST_F(TransformTest, LayersStayWithinThirtyTwo) {
    auto& object = LoadNow("Layers").CreateObject("Object");
    object.SetLayer(31);
    EXPECT_EQ(object.Layer(), 31);
    // Layers run from 0 to 31, so the first value past either end throws.
    EXPECT_THROW(object.SetLayer(32), quelvar::platform::EngineException);
    EXPECT_THROW(object.SetLayer(-1), quelvar::platform::EngineException);
    EXPECT_EQ(object.Tag(), "Untagged");
    object.SetTag("Player");
    EXPECT_TRUE(object.CompareTag("Player"));
}

} // namespace
