/*
 * Plays scripted key presses into a whole campaign run and checks which scene is active at the
 * end. Each case starts a new game, schedules its script, and steps input and game together for a
 * fixed number of frames.
 */
#include "support/CampaignRun.h"
#include "support/TempFolder.h"

#include "platform/input/HeadlessInput.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::testing;

namespace {

struct ShortcutCase {
    const char* Name;
    // R falls on frame 10. A hold over frames 2-30 still covers it and leads to "Menu"; a hold
    // over 2-5 has ended by then, so the game stays in "Survival".
    const char* Script;
    const char* SceneAfter;
};

class MenuShortcutTest : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(MenuShortcutTest, LeftControlHeldThenRLeavesTheStationForTheMenu) {
    TempFolder folder;
    CampaignRun run(folder.Path());
    platform::HeadlessInput input;
    run.StartNewGame();
    const auto script = platform::ParseInputScript(GetParam().Script);
    ASSERT_TRUE(script.Ok()) << script.Error;
    input.Schedule(script.Inputs);
    for (int frame = 0; frame < 400; ++frame) {
        // Input advances before the game, so a key scheduled for this frame is in place when the
        // game steps.
        input.BeginFrame();
        run.Step();
    }
    EXPECT_FALSE(run.Game().LoadingManager()->CurrentlyLoading());
    EXPECT_EQ(platform::SceneManager::Instance().ActiveScene()->Name(), GetParam().SceneAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuShortcutTest,
    ::testing::Values(ShortcutCase{"ControlHeldThenR", "hold:LeftControl@2-30,key:R@10", "Menu"},
                      ShortcutCase{"ROnly", "key:R@10", "Survival"},
                      ShortcutCase{"ControlReleasedBeforeR", "hold:LeftControl@2-5,key:R@10", "Survival"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
