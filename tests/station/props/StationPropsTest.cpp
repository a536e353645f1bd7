/*
 * Plays the first days of a fixture campaign by tapping the station's props and checks which
 * window opens, what colour each lamp has and where the hints stand. The plain tests read their
 * answers from the sprites the scene layer draws, while the screen tests send the same layer to a
 * window and read single pixels. The steps inside a test build on each other: reading the journal,
 * answering the event and ending the day each change what the next tap or reading gives. Where no
 * window can be opened, the screen tests are skipped.
 */
#include "platform/errors/EngineException.h"
#include "station/props/StationScene.h"
#include "support/ScreenWindow.h"
#include "survival/daycycle/SurvivalData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

// A new game of the fixture campaign on day 1. The journal opens by itself from the second
// morning on.
class StationPropsTest : public ::testing::Test {
protected:
    // The run needs the folder's path and the scene keeps a reference to the run, so the members
    // must stay declared in the order folder, run, station. The game starts in the body, when all
    // three exist.
    StationPropsTest() : run(folder.Path()), station(run) { run.StartNewGame(); }

    SurvivalData& Data() { return run.Get<SurvivalData>("survival_data"); }

    TempFolder folder;
    CampaignRun run;
    StationScene station;
};

} // namespace

TEST_F(StationPropsTest, APropOpensItsWindowOneAtATimeAndATapBesideClosesIt) {
    // Checked first because TapProp aims at the middle of the drawn area and can't tap a prop that
    // is not drawn.
    for (const auto& prop : STATION_PROPS)
        EXPECT_TRUE(station.IsDrawn(prop)) << prop << " is drawn";
    station.TapProp("EventComputer");
    EXPECT_EQ(station.OpenWindow(), "none") << "on day 1 the journal comes first";
    station.TapProp("StarlogComputer");
    EXPECT_EQ(station.OpenWindow(), "StarlogWindow");
    // A tap at (60, 60) lies outside the windows; it is a press and a release with a game step
    // after each.
    station.Tap(BESIDE_WINDOWS);
    EXPECT_EQ(station.OpenWindow(), "none");
    station.TapProp("EventComputer");
    EXPECT_EQ(station.OpenWindow(), "EventWindow");
    // The same tap opens the workshop a few lines below, once the event window is closed, so the
    // open window is what blocks it here.
    station.TapProp("Workshop");
    EXPECT_EQ(station.OpenWindow(), "EventWindow") << "a second prop is ignored while a window is open";
    station.Tap(BESIDE_WINDOWS);
    EXPECT_EQ(station.OpenWindow(), "none");
    station.TapProp("Workshop");
    EXPECT_EQ(station.OpenWindow(), "WorkshopWindow");
    station.Tap(BESIDE_WINDOWS);
    station.TapProp("Map");
    EXPECT_EQ(station.OpenWindow(), "ExpeditionWindow");
}

TEST_F(StationPropsTest, TheLampsAndHintsChangeThroughTheFirstDayAndTheNight) {
    using Lit = std::map<std::string, std::string>;
    // Lamps joins the colours of several lamps on one prop with "+", so a plain "red" also proves
    // that one lamp alone is drawn there. A prop without a lamp would be missing from the map.
    EXPECT_EQ(station.Lamps(), (Lit{{"EventComputer", "red"},
                                    {"StarlogComputer", "yellow"},
                                    {"DayDisplay", "red"},
                                    {"Workshop", "yellow"},
                                    {"Map", "red"}}))
        << "the bay is red in space";
    // A hint counts for a prop when its lower edge lies exactly on the prop's upper edge.
    EXPECT_EQ(station.HintsShown(), std::vector<std::string>{"StarlogComputer"});
    station.TapProp("StarlogComputer");
    EXPECT_TRUE(station.HintsShown().empty());
    // Closing the journal moves the guidance on: its own lamp turns green, and the event computer
    // gets the yellow lamp and the hint.
    station.TapWidget("StarlogWindow", "Close");
    EXPECT_EQ(station.Lamps()["StarlogComputer"], "green");
    EXPECT_EQ(station.Lamps()["EventComputer"], "yellow");
    EXPECT_EQ(station.HintsShown(), std::vector<std::string>{"EventComputer"});

    station.TapProp("EventComputer");
    EXPECT_TRUE(station.HintsShown().empty()) << "tapping the computer closes its hint";
    station.TapWidget("EventWindow", "Card2");
    station.TapWidget("EventWindow", "Accept");
    EXPECT_EQ(station.Lamps()["EventComputer"], "green");
    EXPECT_EQ(station.Lamps()["DayDisplay"], "yellow");
    EXPECT_EQ(station.HintsShown(), std::vector<std::string>{"DayDisplay"});

    // At night the hints leave the lamps list ahead of every lamp, which still refreshes.
    run.EndDay();
    // The checks below hold for day 2 alone, so the test stops here if the day did not change.
    ASSERT_EQ(Data().CurrentDay, 2);
    run.StepSeconds(0.2);
    EXPECT_FALSE(Data().DailyEventResolved);
    EXPECT_EQ(station.OpenWindow(), "StarlogWindow");
    EXPECT_EQ(station.Lamps()["EventComputer"], "yellow");
    EXPECT_EQ(station.Lamps()["StarlogComputer"], "yellow") << "the journal is unread again";
    EXPECT_EQ(station.Lamps()["DayDisplay"], "red");
    EXPECT_TRUE(station.HintsShown().empty());

    // Closing the journal and visiting another prop are moments at which a hint could come back.
    station.Tap(BESIDE_WINDOWS);
    station.TapProp("Workshop");
    station.Tap(BESIDE_WINDOWS);
    EXPECT_TRUE(station.HintsShown().empty()) << "day 2 hints no longer listen";
}

namespace {

// The same scene drawn by the SDL renderer: under a virtual display it shows in a window.
class StationPropsScreenTest : public StationPropsTest {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so no frame is drawn without a
        // window.
        if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
    }

    PixelBuffer DrawFrame(const std::string& keepAs) {
        return window.DrawFrame(station.sceneLayer, run.screen, keepAs);
    }

    quelvar::testing::ScreenWindow window;
};

} // namespace

// Set QUELVAR_SCREENSHOT_DIR to keep the frames for a look.
TEST_F(StationPropsScreenTest, ThePropsAndTheirLampsShowAndAWindowOpensOverThem) {
    station.TapProp("StarlogComputer");
    station.Tap(BESIDE_WINDOWS);
    const auto closed = DrawFrame("station-day1.png");
    // The areas are read once and used for the later frame too, because the props stay where they
    // are.
    const auto event = *station.AreaOf("EventComputer");
    const auto journal = *station.AreaOf("StarlogComputer");
    // Offset (134, 34) from a prop's corner lies on its green lamp; (38, 34) lies where the red
    // one would be.
    EXPECT_EQ(closed.At(static_cast<int>(journal.X) + 134, static_cast<int>(journal.Y) + 34), LAMP_GREEN);
    EXPECT_EQ(closed.At(static_cast<int>(event.X) + 38, static_cast<int>(event.Y) + 34),
              (Color{120, 130, 150, 255}))
        << "the unlit red lamp shows the prop";

    station.TapProp("EventComputer");
    // Accept is not tapped here: picking a card and closing the window is enough to turn the lamp
    // green.
    station.TapWidget("EventWindow", "Card3");
    station.Tap(BESIDE_WINDOWS);
    const auto resolved = DrawFrame("station-day1-resolved.png");
    EXPECT_EQ(resolved.At(static_cast<int>(event.X) + 134, static_cast<int>(event.Y) + 34), LAMP_GREEN);

    station.TapProp("Workshop");
    const auto open = DrawFrame("station-workshop-window.png");
    EXPECT_EQ(open.At(470, 150), (Color{30, 50, 90, 255})) << "the window's panel";
}
