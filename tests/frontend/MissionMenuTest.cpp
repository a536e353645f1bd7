/*
 * Plays the mission screen from the main menu by taps and checks both what the widgets show and
 * what the run then holds. A tap becomes pointer input that the router sends into the run's
 * screen, and the run is stepped after the press and again after the release, so assertions see
 * the result of a finished frame. The constructor has to bring the menu up first, and the tests
 * then open the screen through its menu button before they touch anything on it. Tests that start
 * a mission wait for the day to start before they read crew, captain and variables.
 */
#include "graph/variables/GlobalVariables.h"
#include "outcomes/missions/MissionManagerData.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiInputRouter.h"
#include "support/CampaignRun.h"
#include "support/TapFeed.h"
#include "support/TempFolder.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace quelvar {
namespace {

using namespace platform;
using testing::CampaignRun;
using ::testing::ElementsAre;

// The fixture's menu by taps: its missions are the plain survival mission, "Campaign" (captain
// Bo, one medal goal) and "Locked" (3 medals asked).
class MissionMenuTest : public ::testing::Test {
protected:
    MissionMenuTest() {
        run.Game().LoadMenu();
        // Bounded by MAX_FRAMES so that a load that does not finish cannot hang the test; nothing
        // is asserted here, so it would show up later as a missing widget or a wrong text.
        for (int frame = 0;
             frame < CampaignRun::MAX_FRAMES && run.Game().LoadingManager()->CurrentlyLoading(); ++frame)
            run.Step();
        run.StepSeconds(1);
    }

    // Throws instead of returning null, so a wrong path ends the test with that path in the
    // message and callers can use the reference unchecked.
    Widget& Find(const std::string& path) {
        auto* widget = run.screen.Find(path);
        if (!widget) throw EngineException("no widget " + path);
        return *widget;
    }
    // The cast is to a reference, so a path to a widget that is no Label throws std::bad_cast
    // rather than reading as an empty text.
    std::string Text(const std::string& path) { return dynamic_cast<Label&>(Find(path)).Text; }
    // A tap at the widget's centre, pressed and released.
    void Tap(const std::string& path) {
        // Measured once, before the press, so the release lands on the same point even if the
        // press changes the layout.
        const auto rect = Find(path).ScreenRect();
        const Point at{rect.X + rect.Width / 2, rect.Y + rect.Height / 2};
        for (bool pressed : {true, false}) {
            // Press and release go out in separate frames. Next has to be filled before
            // BeginFrame, and the step follows Route so that the run reacts before the next change
            // is sent.
            input.Next = {{pressed, at}};
            input.BeginFrame();
            router.Route(input, run.screen);
            run.Step();
        }
    }
    // Moves the carousel until the mission's name stands in the centre.
    void CentreOn(const std::string& term) {
        // Three taps at most, as many as the fixture has missions, which is one full turn of the
        // carousel.
        for (int i = 0; i < 3 && Text("MissionScreen/CarouselTitle") != term; ++i)
            Tap("MissionScreen/Forth");
        // A failed ASSERT leaves this helper only; the calling test runs on, so later failures
        // there can stem from this one.
        ASSERT_EQ(Text("MissionScreen/CarouselTitle"), term);
    }

    // Declared before the run, so the sink is already capturing while the run is built and lives
    // until after it is destroyed. The folder likewise has to exist before the run receives its
    // path.
    CapturingLogSink log;
    TempFolder folder;
    CampaignRun run{folder.Path(), CampaignRun::WITH_MENU};
    testing::TapFeed input;
    UiInputRouter router;
};

TEST_F(MissionMenuTest, TheMissionsButtonOpensTheScreenWithTheMedals) {
    EXPECT_FALSE(Find("MissionScreen").IsVisibleInHierarchy());
    Tap("Menu/Missions");
    ASSERT_TRUE(Find("MissionScreen").IsVisibleInHierarchy());
    EXPECT_EQ(Text("MissionScreen/CarouselTitle"), "") << "the plain survival mission has no name";
    EXPECT_EQ(Text("MissionScreen/MedalCounter0/Current"), "0");
    EXPECT_EQ(Text("MissionScreen/MedalCounter0/Max"), "/1");

    // The survival mission stands in the centre; the rightmost slot holds "Locked".
    Tap("MissionScreen/Slot4");
    // Slot2 is the centre of five, so Slot4 lies two places on: from the survival mission at index
    // 0 that is index 2, "Locked". The tap brought it to the centre, which is why its lock is
    // looked up under Slot2 below.
    EXPECT_EQ(Text("MissionScreen/CarouselTitle"), "MISSION_LOCKED");
    EXPECT_TRUE(Find("MissionScreen/Slot2/Locked").Visible);
    EXPECT_EQ(Text("MissionScreen/Slot2/Locked/Count"), "x 3");
    Tap("MissionScreen/Choose");
    EXPECT_EQ(Text("MissionScreen/DescriptionPanel/Title"), "MISSION_LOCKED");
    // A locked mission can still be chosen and read about; the lock takes effect at the Start
    // button.
    EXPECT_FALSE(Find("MissionScreen/DescriptionPanel/Start").IsInteractableInHierarchy());

    Tap("MissionScreen/Close");
    EXPECT_FALSE(Find("MissionScreen").IsVisibleInHierarchy());
}

TEST_F(MissionMenuTest, AChosenUnlockedMissionStartsTheSurvivalRun) {
    // A value that differs from Bo's index, so that the 1 expected at the end must have been
    // written by the start.
    run.Get<GlobalIntVariable>("previous_captain").Value = 3;
    Tap("Menu/Missions");
    CentreOn("MISSION_CAMPAIGN");
    Tap("MissionScreen/Choose");
    EXPECT_EQ(Text("MissionScreen/DescriptionPanel/Title"), "MISSION_CAMPAIGN");
    Tap("MissionScreen/DescriptionPanel/Start");
    run.WaitUntilDayStarted();

    auto& bo = run.Get<Character>("char_bo");
    EXPECT_EQ(run.Get<MissionManagerData>("mmd_campaign").CurrentMission(), &run.Get<Mission>("ms_campaign"));
    EXPECT_THAT(run.Get<CharacterList>("crew_list").CharactersInGame(), ::testing::Contains(&bo));
    EXPECT_TRUE(bo.RuntimeData().IsCaptain());
    EXPECT_EQ(run.Get<GlobalIntVariable>("previous_captain").Value, 1) << "Bo's index among all characters";
    EXPECT_TRUE(run.Get<GlobalBoolVariable>("survival_only").Value);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "second try to initiate MissionManager"))
        << "the menu's manager is gone before the run's wakes";
}

// The arrows beside the description page through the missions, and the carousel follows.
TEST_F(MissionMenuTest, TheDescriptionsArrowsTurnTheDescriptionAndTheCarouselTogether) {
    Tap("Menu/Missions");
    // The first title is not fixed here; the test relies only on one step forth changing it and
    // one step back restoring it.
    const auto before = Text("MissionScreen/DescriptionPanel/Title");
    Tap("MissionScreen/DescriptionForth");
    const auto after = Text("MissionScreen/DescriptionPanel/Title");
    EXPECT_NE(after, before);
    EXPECT_EQ(Text("MissionScreen/CarouselTitle"), after);
    Tap("MissionScreen/DescriptionBack");
    EXPECT_EQ(Text("MissionScreen/DescriptionPanel/Title"), before);
    EXPECT_EQ(Text("MissionScreen/CarouselTitle"), before);
}

// The quick-start row names each mission of the list; a locked one cannot be pressed, an open
// one starts its run at once.
TEST_F(MissionMenuTest, TheQuickStartRowStartsAnOpenMissionAndKeepsALockedOneShut) {
    Tap("Menu/Missions");
    EXPECT_EQ(Text("MissionScreen/QuickStart/Mission1/Text"), "MISSION_CAMPAIGN");
    EXPECT_EQ(Text("MissionScreen/QuickStart/Mission2/Text"), "MISSION_LOCKED");
    EXPECT_FALSE(Find("MissionScreen/QuickStart/Mission2").IsInteractableInHierarchy());
    Tap("MissionScreen/QuickStart/Mission1");
    run.WaitUntilDayStarted();
    // The run started without the Start button being tapped, so the quick-start button has to make
    // the mission current and bring its captain by itself.
    EXPECT_EQ(run.Get<MissionManagerData>("mmd_campaign").CurrentMission(), &run.Get<Mission>("ms_campaign"));
    EXPECT_TRUE(run.Get<Character>("char_bo").RuntimeData().IsCaptain());
}

} // namespace
} // namespace quelvar
