/*
 * Drives a character's animation controller with stick input, frame by frame, and reads back the
 * view, the facing, the mirrored sprite and the animator's parameters. The fixture puts a sprite
 * renderer, an animator and the controller on one object, and Feed sets the input and then steps
 * the engine. Since the controller compares a frame with the one before, the order and number of
 * inputs matter in each test.
 */
#include "platform/animation/Animator.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"
#include "scavenge/actor/CharacterAnimationController.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

// The transition with no source state starts the catch on its trigger. The one back to idle has no
// condition and leaves at 1.0, the end of the 0.3 s clip. Front starts as the set view.
AnimatorController AvatarAnimator() {
    AnimatorLayer layer;
    layer.States = {{"brask_idle_front", 1, "idle", true, {}},
                    {"brask_catch_side", 0.3f, "catch", false, {}}};
    layer.Transitions = {{"", "brask_catch_side", {{"Catch", ConditionMode::If, 0}}, std::nullopt, 0},
                         {"brask_catch_side", "brask_idle_front", {}, 1.0f, 0}};
    return {{{"Front", AnimatorParameterKind::Bool, 1},
             {"Side", AnimatorParameterKind::Bool, 0},
             {"Back", AnimatorParameterKind::Bool, 0},
             {"Catch", AnimatorParameterKind::Trigger, 0},
             {"Jump", AnimatorParameterKind::Trigger, 0},
             {"Speed", AnimatorParameterKind::Float, 0}},
            {layer}};
}

class AvatarAnimationTest : public quelvar::platform::testing::EngineTest {
protected:
    AvatarAnimationTest() : scene(LoadNow("Ship")) {
        auto& object = scene.CreateObject("Sprite");
        // Kept inactive while the components are added, so that they wake when their neighbours
        // are already there.
        object.SetActive(false);
        sprite = &object.AddComponent<SpriteRenderer>();
        animator = &object.AddComponent<Animator>(AvatarAnimator());
        animation = &object.AddComponent<CharacterAnimationController>();
        object.SetActive(true);
    }

    // One frame per input, given as (horizontal, vertical).
    void Feed(const std::vector<std::pair<float, float>>& inputs) {
        for (auto [h, v] : inputs) {
            // SetInput takes the vertical value first, the reverse of the pairs.
            animation->SetInput(v, h);
            engine.Step(FRAME_SECONDS);
        }
    }

    Scene& scene;
    SpriteRenderer* sprite = nullptr;
    Animator* animator = nullptr;
    CharacterAnimationController* animation = nullptr;
};

// Facing is 1 for right, -1 for left and 0 before any turn. Mirrored goes with right, as the
// sprite is drawn looking left.
struct FacingCase {
    const char* Name;
    std::vector<std::pair<float, float>> Inputs;
    int Facing;
    bool Mirrored;
};

class FacingTest : public AvatarAnimationTest, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(FacingTest, TheSideViewTurnsOnlyPastTheThresholdAndFromTheViewBefore) {
    Feed(GetParam().Inputs);
    EXPECT_EQ(animation->Facing(), GetParam().Facing);
    EXPECT_EQ(sprite->MirrorX, GetParam().Mirrored);
}

// A turn needs a side view in the frame before, so the first sideways frame changes nothing. The
// threshold lies between 0.005, which does not turn, and 0.02, which does. In the last case {0.2,
// 0.6} shows the back view, so the next -0.5 leaves the facing at 1.
INSTANTIATE_TEST_SUITE_P(
    Hysteresis, FacingTest,
    ::testing::Values(FacingCase{"FirstSideFrameStillSeesTheFrontView", {{0.5f, 0}}, 0, false},
                      FacingCase{"RightIsDrawnMirrored", {{0.5f, 0}, {0.5f, 0}}, 1, true},
                      FacingCase{"LeftIsDrawnAsAuthored", {{-0.5f, 0}, {-0.5f, 0}}, -1, false},
                      FacingCase{"ASmallPushBackDoesNotTurn", {{0.5f, 0}, {0.5f, 0}, {-0.005f, 0}}, 1, true},
                      FacingCase{
                          "APushPastTheThresholdTurns", {{0.5f, 0}, {0.5f, 0}, {-0.02f, 0}}, -1, false},
                      FacingCase{"NoInputKeepsTheFacing", {{0.5f, 0}, {0.5f, 0}, {0, 0}, {0, 0}}, 1, true},
                      FacingCase{"AfterTheBackViewTheFirstSideFrameDoesNotTurn",
                                 {{0.5f, 0}, {0.5f, 0}, {0.2f, 0.6f}, {-0.5f, 0}},
                                 1,
                                 true}),
    [](const ::testing::TestParamInfo<FacingCase>& info) { return std::string(info.param.Name); });

TEST_F(AvatarAnimationTest, TheViewFollowsTheLargerAxisAndSpeedIsTheLargerMagnitude) {
    // The rows run on one controller in this order: the last has no input and expects the Side
    // view that the row before it left.
    const std::vector<std::tuple<float, float, CharacterStateSide, const char*, float>> cases{
        {0.3f, -0.6f, CharacterStateSide::Front, "Front", 0.6f},
        {-0.2f, 0.4f, CharacterStateSide::Back, "Back", 0.4f},
        {-0.9f, 0.5f, CharacterStateSide::Side, "Side", 0.9f},
        {0, 0, CharacterStateSide::Side, "Side", 0},
    };
    for (const auto& [h, v, side, flag, speed] : cases) {
        Feed({{h, v}});
        EXPECT_EQ(animation->CurrentSide(), side) << h << "," << v;
        for (const char* name : {"Front", "Side", "Back"})
            EXPECT_EQ(animator->GetBool(name), std::string(name) == flag) << name << " at " << h << "," << v;
        EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), speed) << h << "," << v;
        EXPECT_EQ(animation->CurrentState(), speed > 0 ? CharacterState::RUN : CharacterState::IDLE);
    }
}

TEST_F(AvatarAnimationTest, ACatchLastsWhileTheAnimatorPlaysACatchState) {
    // Catch is a request that the next frame takes up and clears.
    animation->Catch = true;
    Feed({{0, 0}});
    EXPECT_TRUE(animation->DoingCatch());
    EXPECT_FALSE(animation->Catch);
    int framesInCatch = 0;
    // The cap of 100 frames ends the loop if the catch never does, and the time check then fails.
    while (animation->DoingCatch() && framesInCatch < 100) {
        Feed({{0, 0}});
        ++framesInCatch;
    }
    // The catch state lasts 0.3 s.
    EXPECT_NEAR(framesInCatch * FRAME_SECONDS, 0.3, 3 * FRAME_SECONDS);
}

} // namespace
