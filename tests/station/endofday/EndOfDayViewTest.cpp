/*
 * Plays whole days through the end-of-day window: answer the event, tap ration boxes, tap the
 * end-day button, then step frames until the night is over and the clock has turned. The tests
 * then read the results from the widgets' texts and from the run's data: needs, stock, minerals
 * and the day log. All of them share the campaign run and station of the base fixture. The order
 * matters, since the button takes a tap only once the day is answered. The last group also checks
 * drawn pixels, the lever and the rolling digits.
 */
#include "station/endofday/EndOfDayView.h"
#include "platform/animation/Animator.h"
#include "platform/errors/EngineException.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "station/endofday/DayDisplayMotion.h"
#include "station/endofday/DayDisplayView.h"
#include "station/props/SignalCampaign.h"
#include "support/ScreenWindow.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

constexpr const char* WINDOW = "EndOfDayWindow";

class EndOfDayViewTest : public SignalCampaignTest {
protected:
    // Joins the texts of the three digit labels from left to right, so day 7 reads "007". Each
    // path must name a Label, as the cast is used without a null check.
    std::string Clock() const {
        std::string shown;
        for (const char* digit : {"Digit0", "Digit1", "Digit2"})
            shown += dynamic_cast<Label*>(station.WindowWidget("DayClock", digit))->Text;
        return shown;
    }

    // Row is the crew member's place and item the place in the ration list: RationToggle(1, 0) is
    // Bo's soup box. The widget must exist and be a Toggle.
    Toggle& RationToggle(int row, int item) const {
        return *dynamic_cast<Toggle*>(station.WindowWidget(
            WINDOW, "Row" + std::to_string(row) + "/Rations/Ration" + std::to_string(item)));
    }

    // The end-day button, then the two seconds before the night, the night itself and the
    // clock's spin to the new day.
    void EndDayByTaps() {
        // The window must already be open and the day answered, or the tap does nothing and the
        // spin check below fails.
        station.TapWidget(WINDOW, "EndDay");
        // A little more than the two-second wait, so that the night is already running when the
        // loop starts; otherwise the loop would end at once.
        run.StepSeconds(2.1);
        // MAX_FRAMES bounds the loop, so a night that never ends fails the checks below and does
        // not hang the test.
        for (int frame = 0; frame < CampaignRun::MAX_FRAMES && run.DayCycle().NightRunning(); ++frame)
            run.Step();
        EXPECT_TRUE(FindFirst<DayDisplayView>()->Spinning());
        // The extra 0.1 takes the clock past the end of its spin, so callers can read digits at
        // rest.
        run.StepSeconds(DayDisplayView::SPIN_SECONDS + 0.1);
    }

    float Need(int member, const char* need) const {
        // The index counts the characters still in the game, in list order: 0 is Ada, 1 is Bo. A
        // place beyond the list throws from at().
        const auto* character =
            run.Get<CharacterList>("crew_list").CharactersInGame().at(static_cast<size_t>(member));
        return character->RuntimeData().GetNeedById(need)->Value();
    }

    float Soup() const { return run.Get<ConsumableRemedium>("asset_soup").RuntimeData().Amount(); }
    int Minerals() const {
        return run.Get<PlayerResources>("player_resources")
            .GetResourceValue(run.Get<Resource>("res_mineral"));
    }
};

struct ClockCase {
    int32_t Day;
    const char* Shown;
};

// WithParamInterface adds the parameter to a fixture that is already a Test; TestWithParam would
// bring in a second Test base.
class DayClockTest : public EndOfDayViewTest, public ::testing::WithParamInterface<ClockCase> {};

} // namespace

TEST_P(DayClockTest, ShowsTheDayInThreeDigits) {
    FindFirst<DayDisplayView>()->UpdateClock(GetParam().Day);
    EXPECT_EQ(Clock(), GetParam().Shown);
}

// 999 is the last day that fits three digits; from there the clock shows dashes, as 1000 does
// here.
INSTANTIATE_TEST_SUITE_P(Days, DayClockTest,
                         ::testing::Values(ClockCase{7, "007"}, ClockCase{123, "123"}, ClockCase{999, "999"},
                                           ClockCase{1000, "---"}));

TEST_F(EndOfDayViewTest, TheGlassKeepsAnUnansweredDayOpenAndADoublePressEndsTheDayOnce) {
    ReadJournal();
    station.TapProp("DayDisplay");
    ASSERT_EQ(station.OpenWindow(), WINDOW);
    EXPECT_TRUE(Shown(WINDOW, "EndOfDayButtonGlass"));
    station.TapWidget(WINDOW, "EndDay");
    // Longer than the two seconds between a counted press and the night, so a press that got
    // through the glass would show by now.
    run.StepSeconds(3);
    EXPECT_FALSE(run.DayCycle().NightRunning()) << "the glass takes the tap";
    EXPECT_EQ(Data().CurrentDay, 1);
    station.TapWidget(WINDOW, "Close");

    Answer("Card2");
    station.TapProp("DayDisplay");
    EXPECT_FALSE(Shown(WINDOW, "EndOfDayButtonGlass"));
    EXPECT_TRUE(Shown(WINDOW, "ChoicePaper")) << "the day's card";
    station.TapWidget(WINDOW, "EndDay");
    EXPECT_FALSE(station.WindowWidget(WINDOW, "Close")->IsInteractableInHierarchy());
    EXPECT_FALSE(station.WindowWidget(WINDOW, "EndDay")->IsInteractableInHierarchy());
    // Calls the handler directly, because a tap can no longer reach the disabled button. Were this
    // second press counted, the day could move on twice and the check for day 2 would fail.
    FindFirst<EndOfDayView>()->OnEndDayButtonPressed();
    run.StepSeconds(1);
    EXPECT_FALSE(run.DayCycle().NightRunning()) << "two seconds pass before the night";
    // Together with the second already stepped this makes 13 seconds, enough for the rest of the
    // wait, the night and the clock's spin.
    run.StepSeconds(12);
    EXPECT_EQ(Data().CurrentDay, 2);
    EXPECT_EQ(Clock(), "002");
    EXPECT_FALSE(run.DayCycle().NightRunning());
}

// Four items at a fixed step once ran past the panel and the window: each item now heads a column
// of its own, and every member's box for it sits under its heading, inside the panel.
TEST_F(EndOfDayViewTest, EachRationItemHeadsAColumnWithEveryMembersBoxUnderIt) {
    ReadJournal();
    station.TapProp("DayDisplay");
    // The fixture's items have no name terms, so they show their ids.
    const std::vector<std::string> names{"item_soup", "item_medkit"};
    const auto panel = station.WindowWidget(WINDOW, "Panel")->ScreenRect();
    // Right edge of the column before. Each heading must start at or after it, which proves the
    // columns are in order and do not overlap; 0 lets the first one start anywhere on the screen.
    float previousRight = 0;
    for (size_t item = 0; item < names.size(); ++item) {
        SCOPED_TRACE(names[item]);
        const auto column = "Columns/Column" + std::to_string(item);
        const auto* name = dynamic_cast<Label*>(station.WindowWidget(WINDOW, column + "/Name"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->Text, names[item]);
        const auto heading = station.WindowWidget(WINDOW, column)->ScreenRect();
        EXPECT_GE(heading.X, previousRight) << "columns side by side";
        previousRight = heading.X + heading.Width;
        EXPECT_LE(heading.X + heading.Width, panel.X + panel.Width);
        for (int row = 0; row < 2; ++row) {
            const auto box = RationToggle(row, static_cast<int>(item)).ScreenRect();
            EXPECT_GE(box.X, heading.X) << "row " << row;
            EXPECT_LE(box.X + box.Width, heading.X + heading.Width) << "row " << row;
            // Y grows downwards, so a box below its heading has a Y greater than the heading's
            // bottom edge.
            EXPECT_GT(box.Y, heading.Y + heading.Height) << "row " << row;
        }
    }
}

TEST_F(EndOfDayViewTest, ThreeDaysPlayedByTapsFollowTheRationsAndTheAnswers) {
    ReadJournal();
    EXPECT_EQ(Clock(), "001");
    // Day 1: yes costs a mineral; soup for Ada.
    Answer("Card2");
    // The rations are chosen after the answer, in the same window that ends the day, and count
    // only when the night runs.
    station.TapProp("DayDisplay");
    EXPECT_FALSE(Shown(WINDOW, "Row2")) << "no third member";
    RationToggle(0, 0).Tap();
    EXPECT_TRUE(RationToggle(0, 0).IsOn());
    EndDayByTaps();
    ASSERT_EQ(Data().CurrentDay, 2);
    EXPECT_EQ(run.Get<Scheduler>("scheduler").CurrentDay(), 2);
    EXPECT_EQ(Clock(), "002");
    EXPECT_NEAR(Need(0, "need_food"), 0.7f, 1e-5f) << "0.5 + 0.3 soup - 0.1 a day";
    EXPECT_NEAR(Need(0, "need_health"), 0.55f, 1e-5f);
    // Bo's food does not fall overnight in this fixture: it stays at 0.5 without a ration, while
    // Ada loses 0.1 each night.
    EXPECT_NEAR(Need(1, "need_food"), 0.5f, 1e-5f);
    // One portion is 1.0, so 2.5 becomes 1.5; the yes answer takes the minerals from 4 to 3.
    EXPECT_FLOAT_EQ(Soup(), 1.5f);
    EXPECT_EQ(Minerals(), 3);

    // Day 2: the journal opened by itself; no keeps the minerals; the last ration goes to Bo.
    ASSERT_EQ(station.OpenWindow(), "StarlogWindow");
    station.TapWidget("StarlogWindow", "Close");
    Answer("Card3");
    station.TapProp("DayDisplay");
    EXPECT_FALSE(RationToggle(0, 0).IsOn()) << "last night's rations are gone";
    RationToggle(1, 0).Tap();
    // Bo's box already holds a portion of the 1.5, which leaves 0.5. That is less than a whole
    // portion, so Ada's box is locked before the night has spent anything.
    EXPECT_FALSE(RationToggle(0, 0).IsInteractableInHierarchy()) << "half a portion is left";
    EndDayByTaps();
    ASSERT_EQ(Data().CurrentDay, 3);
    // Ada had no soup: 0.7 - 0.1. Bo had the last portion: 0.5 + 0.3.
    EXPECT_NEAR(Need(0, "need_food"), 0.6f, 1e-5f);
    EXPECT_NEAR(Need(1, "need_food"), 0.8f, 1e-5f);
    EXPECT_NEAR(Need(1, "need_health"), 0.55f, 1e-5f);
    EXPECT_FLOAT_EQ(Soup(), 0.5f);
    EXPECT_EQ(Minerals(), 3);

    // Day 3: no soup left to give.
    station.TapWidget("StarlogWindow", "Close");
    Answer("Card2");
    station.TapProp("DayDisplay");
    // The 0.5 left over from the night is less than one portion, so neither member can be given
    // any.
    EXPECT_FALSE(RationToggle(0, 0).IsInteractableInHierarchy());
    EXPECT_FALSE(RationToggle(1, 0).IsInteractableInHierarchy());
    EndDayByTaps();
    ASSERT_EQ(Data().CurrentDay, 4);
    EXPECT_EQ(Clock(), "004");
    // Nobody ate: Ada drops from 0.6 to 0.5 and Bo keeps 0.8. The second yes takes the minerals
    // from 3 to 2.
    EXPECT_NEAR(Need(0, "need_food"), 0.5f, 1e-5f);
    EXPECT_NEAR(Need(1, "need_food"), 0.8f, 1e-5f);
    EXPECT_EQ(Minerals(), 2);
    EXPECT_EQ(DayLog(1).PlayerChoices(), std::vector<int32_t>{2});
    EXPECT_EQ(DayLog(2).PlayerChoices(), std::vector<int32_t>{3});
    EXPECT_EQ(DayLog(3).PlayerChoices(), std::vector<int32_t>{2});
    // Only one rations prop takes the night's refresh order; the others are refused, and refresh
    // through the rationing listeners.
    for (const auto& entry : run.log.Entries()) {
        if (entry.Text.find("method RationsView in the same order") == std::string::npos) {
            EXPECT_NE(entry.Level, LogLevel::Error) << entry.Text;
        }
    }
}

namespace {

// The window drawn by the SDL renderer; under a virtual display it shows on the screen.
class EndOfDayScreenTest : public EndOfDayViewTest {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so on a machine without video the
        // drawing tests are reported as skipped, not failed.
        if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
    }

    PixelBuffer DrawFrame(const std::string& keepAs) {
        return window.DrawFrame(station.sceneLayer, run.screen, keepAs);
    }

    // Reads the pixel in the middle of a widget's screen rectangle. The path is looked up now, so
    // the frame must have been drawn with the same window open and in the same layout.
    Color Centre(const PixelBuffer& pixels, const std::string& path) const {
        const auto area = station.WindowWidget(WINDOW, path)->ScreenRect();
        return pixels.At(static_cast<int>(area.X + area.Width / 2),
                         static_cast<int>(area.Y + area.Height / 2));
    }

    // Written out in full, since plain testing could mean either GoogleTest's namespace or
    // quelvar::testing here.
    quelvar::testing::ScreenWindow window;
};

} // namespace

// Set QUELVAR_SCREENSHOT_DIR to keep the frames for a look.
TEST_F(EndOfDayScreenTest, TheGlassCoversTheButtonUntilTheDayIsAnsweredAndTheClockTurns) {
    ReadJournal();
    station.TapProp("DayDisplay");
    const auto unanswered = DrawFrame("end-of-day-unanswered.png");
    // Checks only that this colour does not show through unchanged; what the glass makes of it is
    // left open.
    EXPECT_NE(Centre(unanswered, "EndDay/Text"), (Color{170, 50, 40, 255})) << "under the glass";
    station.TapWidget(WINDOW, "Close");

    Answer("Card2");
    station.TapProp("DayDisplay");
    RationToggle(0, 0).Tap();
    const auto answered = DrawFrame("end-of-day.png");
    EXPECT_EQ(Centre(answered, "Row0/Rations/Ration0"), (Color{90, 220, 110, 255})) << "Ada's soup";
    EndDayByTaps();
    station.TapWidget("StarlogWindow", "Close");
    DrawFrame("day-clock.png");
    EXPECT_EQ(Clock(), "002");
}

TEST_F(EndOfDayViewTest, TheLeverOpensWithTheAcceptedCardAndClosesAtNight) {
    const Animator* lever = nullptr;
    for (const auto* animator : FindAll<Animator>())
        if (animator->Object().Name() == "LeverPanel") lever = animator;
    ASSERT_TRUE(lever);
    // A reference to the live transform, so the later checks read its current position; closed is
    // copied and keeps the starting height.
    const auto& panel = lever->Object().Transform();
    const float closed = panel.LocalPosition.Y;
    ReadJournal();
    EXPECT_FALSE(lever->GetBool(DayDisplayView::LEVER_OPEN));
    Answer("Card2");
    EXPECT_TRUE(lever->GetBool(DayDisplayView::LEVER_OPEN)) << "the day's card is accepted";
    // The flag flips at once with the answer, but the panel needs the whole slide before its
    // position can be compared exactly.
    run.StepSeconds(DayDisplayMotion::SLIDE_SECONDS + 0.1);
    EXPECT_FLOAT_EQ(panel.LocalPosition.Y, closed - DayDisplayMotion::LEVER_TRAVEL) << "slid up";
    station.TapProp("DayDisplay");
    EndDayByTaps();
    EXPECT_FALSE(lever->GetBool(DayDisplayView::LEVER_OPEN)) << "a new day";
    // No further wait here: when EndDayByTaps returns, the slide back must be over too.
    EXPECT_FLOAT_EQ(panel.LocalPosition.Y, closed) << "slid back down";
}

// The night spins the clock: each digit rolls and comes to rest where it stood.
TEST_F(EndOfDayViewTest, TheClockDigitsRollWhileTheySpinAndRestAfterwards) {
    auto* digit = station.WindowWidget("DayClock", "Digit2");
    ASSERT_TRUE(digit);
    const float rest = digit->Rect.Y;
    ReadJournal();
    Answer("Card2");
    station.TapProp("DayDisplay");
    station.TapWidget(WINDOW, "EndDay");
    // The largest Y seen, that is the lowest point on the screen. Every frame is sampled, as the
    // digit is back at rest by the end and a single look would miss the roll.
    float lowest = rest;
    const auto watch = [&] {
        run.Step();
        lowest = std::max(lowest, digit->Rect.Y);
    };
    // The first 200 frames are stepped whatever NightRunning says: it is still false during the
    // wait after the tap, and the loop would stop before the night began.
    for (int frame = 0; frame < CampaignRun::MAX_FRAMES && (frame < 200 || run.DayCycle().NightRunning());
         ++frame)
        watch();
    // The spin comes as the night ends.
    for (double t = 0; t < DayDisplayView::SPIN_SECONDS + 0.2; t += CampaignRun::FRAME)
        watch();
    // Half a roll is enough, since frames fall at fixed steps and need not hit the furthest point.
    EXPECT_GT(lowest, rest + DayDisplayMotion::ROLL / 2) << "the digit rolled";
    EXPECT_FLOAT_EQ(digit->Rect.Y, rest);
}
