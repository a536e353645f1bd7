/*
 * Checks how a stored number picks the captain, and how the hand cursor behaves when the number
 * picks no one. The number lives in a variable owned by the fixture and reaches the tested code by
 * pointer, so a test changes it in place and calls again. The crew comes from a campaign run built
 * in a temporary folder.
 */
#include "graph/variables/GlobalVariables.h"
#include "platform/ui/UiRoot.h"
#include "station/cursor/CaptainCursorIcon.h"
#include "station/cursor/HandCursor.h"
#include "support/CampaignRun.h"
#include "support/TempFolder.h"
#include "survival/crew/CharacterSet.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace quelvar;
using namespace quelvar::testing;

namespace {

class CaptainCursorTest : public ::testing::Test {
protected:
    CaptainCursorTest() : run(folder.Path()) {}

    std::string Captain(int value) {
        previous.Value = value;
        const auto* captain = PreviousCaptain(&set(), &previous);
        return captain ? captain->Name() : "none";
    }

    CharacterSet& set() { return run.Get<CharacterSet>("character_set"); }

    // Declared before run, which takes its path: members are built in this order and torn down in
    // reverse, so the folder outlives the run.
    TempFolder folder;
    CampaignRun run;
    GlobalIntVariable previous;
};

} // namespace

TEST_F(CaptainCursorTest, TheValueNamesTheMemberByIndexMinusOneAnyAndOthersNone) {
    EXPECT_EQ(Captain(0), "Ada");
    EXPECT_EQ(Captain(2), "Cy");
    EXPECT_EQ(Captain(4), "none") << "one beyond the set";
    EXPECT_EQ(Captain(-2), "none");
    std::set<std::string> drawn;
    // A value of -1 may give another member on each call. With four equally likely names, 200
    // calls miss one of them with a chance of about 4 * 0.75^200, near 4e-25.
    for (int i = 0; i < 200; ++i)
        drawn.insert(Captain(-1));
    EXPECT_EQ(drawn, (std::set<std::string>{"Ada", "Bo", "Cy", "Dee"}));
}

TEST_F(CaptainCursorTest, AValueNamingNoOneLeavesTheHandCursorAsItIs) {
    auto& scene = *run.engine.Scenes().ActiveScene();
    auto& cursor = scene.CreateObject("HandCursor").AddComponent<HandCursor>(&set(), &previous);
    run.screen.SetCursor(platform::Sprite{platform::TextureId::Placeholder, {}}, {32, 32});
    previous.Value = 9;
    cursor.RefreshCaptainCursor();
    EXPECT_TRUE(run.screen.Cursor().Visible);
    EXPECT_EQ(run.screen.Cursor().Rect.Width, 32);

    // Whatever the value, the setter hides the hand and clears the flag.
    cursor.SetMouseCursorVisible(true);
    EXPECT_FALSE(run.screen.Cursor().Visible);
    EXPECT_FALSE(cursor.MouseCursorVisible());
}
