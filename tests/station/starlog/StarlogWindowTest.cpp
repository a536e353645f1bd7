/*
 * Plays days of a campaign and checks what the journal window then shows: its pages, the report
 * panel's rules for joining records, and the pixels of drawn frames. A journal test reads the
 * journal, answers the day's event with a card, ends the day and steps the clock; the window is
 * then open and must be closed before the next day is played. The report cases play no days and
 * hand their records straight to the panel. Screen tests need a video window and are skipped
 * without one. One test passes its save folder to a second process through an environment
 * variable, and the continued run must show the same four pages.
 */
#include "graph/events/SurvivalEvent.h"
#include "platform/errors/EngineException.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "station/event/ChoiceSummaryEventContent.h"
#include "station/event/EventContent.h"
#include "station/props/SignalCampaign.h"
#include "station/starlog/JournalPage.h"
#include "station/starlog/StarlogView.h"
#include "support/FreshProcess.h"
#include "support/ScreenWindow.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/items/Item.h"
#include "survival/items/Resource.h"
#include "survival/scheduler/Scheduler.h"
#include "survival/scheduler/SchedulerManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quelvar::testing {
namespace {

// Both halves of the continue test use this name: the first passes its folder under it, the second
// reads it back and skips when it is not set.
constexpr const char* FRESH_FOLDER = "QUELVAR_STARLOG_FRESH_FOLDER";

// Leafing back from day 4 after three answered days, where day 1 and day 2 also logged a line
// worded with the crew and Bo died on day 2: day 4 holds the third night's report alone, the
// earlier days are rebuilt from the log, and days 1 and 2 read with the two of them.
const std::vector<ShownPage> PAGES_BACK_FROM_DAY_4{
    {"Day 4", {"", "We answered the signal.", "line -"}},
    {"Day 3",
     {"A signal", "We answered the signal.", "line -", "A faint signal calls from the dark. Answer it?",
      "choice 2"}},
    {"Day 2",
     {"A signal", "We answered the signal.", "line -", "A faint signal calls from the dark. Answer it?",
      "choice 2", "Ada leads two"}},
    {"Day 1", {"A signal", "A faint signal calls from the dark. Answer it?", "choice 2", "Ada leads two"}},
};

// The open page is read before the first press, so three presses give four pages, newest first.
// The window stays on the last page reached, and callers may go on from there.
std::vector<ShownPage> LeafBackThreeDays(StationScene& station) {
    std::vector<ShownPage> pages{ShownJournalPage(station)};
    for (int press = 0; press < 3; ++press) {
        station.TapWidget("StarlogWindow", "DayBackward");
        pages.push_back(ShownJournalPage(station));
    }
    return pages;
}

// The button is looked up anew on each call, so the answer follows the page shown at that moment.
// The result is used without a null check: the name must be a widget of the journal window.
bool Interactable(const StationScene& station, const char* button) {
    return station.WindowWidget("StarlogWindow", button)->IsInteractableInHierarchy();
}

class StarlogWindowTest : public SignalCampaignTest {
protected:
    // The log gets the key, not a finished sentence. What the key reads as depends on the crew,
    // which is how a page can be checked for the crew of its own day rather than today's.
    void LogCrewLine(int day) {
        QuelvarEventManager::Instance()->AddEventContentDataToDay(
            day, EventContentData::Line(EEventContentType::TEXT, {"CREW_LINE"}));
    }

    // Card2 is what later appears on the pages as "choice 2". The event has to be answered before
    // the day ends, and the short step afterwards lets the morning come up with the journal open.
    void PlayDay() {
        Answer("Card2");
        run.EndDay();
        run.StepSeconds(0.2);
    }
};

TEST_F(StarlogWindowTest, AfterThreeNightsTheJournalOpensOnDayFourAndLeafsBackThroughTheLog) {
    ReadJournal();
    LogCrewLine(1);
    PlayDay();
    ASSERT_EQ(station.OpenWindow(), "StarlogWindow") << "the journal opens by itself each morning";
    station.TapWidget("StarlogWindow", "Close");
    // Logged while both are still in the game; Bo's status follows below. The page of day 2 must
    // therefore read "Ada leads two", the same as day 1.
    LogCrewLine(2);
    run.Get<CharacterList>("crew_list")
        .CharactersInGame()[1]
        ->RuntimeData()
        .AddStatus(&run.Get<CharacterStatus>("status_dead"));
    PlayDay();
    station.TapWidget("StarlogWindow", "Close");
    PlayDay();
    ASSERT_EQ(station.OpenWindow(), "StarlogWindow");

    // Checked before leafing, while the window is still on day 4.
    EXPECT_FALSE(Interactable(station, "DayForward")) << "never forward on the current day";
    // This also moves the window: three presses from day 4 end on day 1, and the two button checks
    // that follow depend on it.
    EXPECT_EQ(LeafBackThreeDays(station), PAGES_BACK_FROM_DAY_4);
    EXPECT_FALSE(Interactable(station, "DayBackward")) << "never back on day 1";
    EXPECT_TRUE(Interactable(station, "DayForward"));
    // The same key now reads differently, so the "two" on the old pages cannot come from
    // translating it with the present crew.
    EXPECT_EQ(platform::Localization::Instance().GetTranslation("CREW_LINE"), "Ada leads one")
        << "today the crew is one";

    // The night into day 4 saved the run; a fresh process continues it and finds the same pages.
    EXPECT_EQ(RunInFreshProcess("StarlogWindowFreshProcess.DISABLED_ContinuesWithTheSamePages", FRESH_FOLDER,
                                folder.Path()),
              0);
}

// The second half of the test above, run by it in a process of its own.
TEST(StarlogWindowFreshProcess, DISABLED_ContinuesWithTheSamePages) {
    const char* folder = std::getenv(FRESH_FOLDER);
    // The DISABLED_ prefix keeps this test out of an ordinary run. The check covers a run that
    // includes disabled tests, where no folder has been handed over.
    if (!folder) GTEST_SKIP() << "runs only in the process another test starts";
    // Works on the folder of the first process, so Continue below finds the run saved there
    // instead of starting from day 1.
    CampaignRun run(folder);
    StationScene station(run);
    run.Continue();
    EXPECT_EQ(station.OpenWindow(), "none") << "after a load the player opens the journal";
    station.TapProp("StarlogComputer");
    ASSERT_EQ(station.OpenWindow(), "StarlogWindow");
    EXPECT_EQ(LeafBackThreeDays(station), PAGES_BACK_FROM_DAY_4);
}

namespace {

// Records the report panel receives, named by what they are.
enum class Arrives {
    // Two headings and two texts with different letters, so the expected lines show whether the
    // second was joined to the first or replaced it, and in which order they stand.
    HEADING_A,
    HEADING_B,
    TEXT_T,
    TEXT_U,
    // The amounts differ so that a sum cannot be mistaken for either record: 2 and 3 must give 5.
    MINERAL_PLUS_2,
    MINERAL_PLUS_3,
    // Has the same sign as the mineral gains, so only the other resource can keep it on a line of
    // its own.
    CHEMICAL_PLUS_3,
    MINERAL_MINUS_2,
    MINERAL_MINUS_4,
    // The knife is an item, not a resource. Its record carries the amount 1, yet the expected line
    // is "line +" without a number.
    KNIFE_PLUS,
    KNIFE_DAMAGED
};

struct PageCase {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* Name;
    std::vector<Arrives> Records;
    // Expected from top to bottom. The first entry is the heading's place and is empty when no
    // heading arrived.
    std::vector<std::string> Lines;
};

// Takes the parameter through WithParamInterface because the campaign fixture is already a test
// class; TestWithParam would bring in a second Test base.
class ReportPageTest : public SignalCampaignTest, public ::testing::WithParamInterface<PageCase> {
protected:
    EventContentData Record(Arrives arrives) {
        auto& mineral = run.Get<Resource>("res_mineral");
        auto& knife = run.Get<Item>("asset_knife");
        switch (arrives) {
        case Arrives::HEADING_A:
            return EventContentData::PlainText(EEventContentType::TOP_TEXT, "A");
        case Arrives::HEADING_B:
            return EventContentData::PlainText(EEventContentType::TOP_TEXT, "B");
        case Arrives::TEXT_T:
            return EventContentData::PlainText(EEventContentType::TEXT, "t");
        case Arrives::TEXT_U:
            return EventContentData::PlainText(EEventContentType::TEXT, "u");
        case Arrives::MINERAL_PLUS_2:
            return EventContentData::IconLine(ETextIconContentType::ADDITION, 2, mineral);
        case Arrives::MINERAL_PLUS_3:
            return EventContentData::IconLine(ETextIconContentType::ADDITION, 3, mineral);
        case Arrives::CHEMICAL_PLUS_3:
            return EventContentData::IconLine(ETextIconContentType::ADDITION, 3,
                                              run.Get<Resource>("res_chemical"));
        case Arrives::MINERAL_MINUS_2:
            return EventContentData::IconLine(ETextIconContentType::SUBTRACTION, 2, mineral);
        case Arrives::MINERAL_MINUS_4:
            return EventContentData::IconLine(ETextIconContentType::SUBTRACTION, 4, mineral);
        case Arrives::KNIFE_PLUS:
            return EventContentData::IconLine(ETextIconContentType::ADDITION, 1, knife);
        case Arrives::KNIFE_DAMAGED:
            return EventContentData::DamageLine(true, knife);
        }
        // Each enumerator returns above, so this only gives the function a result for other
        // values. Leaving out a default case lets the compiler warn when a new enumerator has no
        // record.
        return {};
    }
};

TEST_P(ReportPageTest, ThePageListsWhatArrivedByItsRules) {
    auto& panel = Journal().ReportPanel();
    // Records go in one at a time because the place of each depends on what the page already
    // holds: the same mineral gain is summed after another gain but gets its own line after a
    // text.
    for (const auto arrives : GetParam().Records)
        panel.AddContent(Record(arrives));
    // Stops the test here if there is no page, since front() on an empty container is undefined.
    // It also states that all records of a case share one page.
    ASSERT_EQ(panel.CurrentContent().size(), 1u);
    std::vector<std::string> lines;
    CollectLines(*panel.CurrentContent().front().Holder, lines);
    EXPECT_EQ(lines, GetParam().Lines);
}

// Amounts are summed only for neighbouring lines of the same resource and sign. For the last case:
// +2 opens the page, "t" goes above it, "u" goes below it, and +3 then follows "u", so it stays
// apart from the +2 although the resource matches.
INSTANTIATE_TEST_SUITE_P(
    Records, ReportPageTest,
    ::testing::Values(
        PageCase{"SameResourceSums", {Arrives::MINERAL_PLUS_2, Arrives::MINERAL_PLUS_3}, {"", "line +5"}},
        PageCase{"LossesSumToo", {Arrives::MINERAL_MINUS_2, Arrives::MINERAL_MINUS_4}, {"", "line -6"}},
        PageCase{"GainThenLossStayApart",
                 {Arrives::MINERAL_PLUS_2, Arrives::MINERAL_MINUS_4},
                 {"", "line +2", "line -4"}},
        PageCase{"OtherResourceHasItsOwnLine",
                 {Arrives::MINERAL_PLUS_2, Arrives::CHEMICAL_PLUS_3},
                 {"", "line +2", "line +3"}},
        PageCase{"ItemAfterResourceHasItsOwnLine",
                 {Arrives::MINERAL_PLUS_2, Arrives::KNIFE_PLUS},
                 {"", "line +2", "line +"}},
        // Damage lines carry no amount: merged, the sum 0 would hide them.
        PageCase{
            "DamageLinesStayApart", {Arrives::KNIFE_DAMAGED, Arrives::KNIFE_DAMAGED}, {"", "line ", "line "}},
        PageCase{"ASecondHeadingJoinsTheFirst", {Arrives::HEADING_A, Arrives::HEADING_B}, {"A\n\nB"}},
        PageCase{"AHeadingLaterFillsTheOpeningOne",
                 {Arrives::TEXT_T, Arrives::HEADING_A, Arrives::HEADING_B},
                 {"A\n\nB", "t"}},
        // The text is the page's last entry now, so the next line is not summed with the first.
        PageCase{"TextGoesAboveTheLinesThatOpenedThePage",
                 {Arrives::MINERAL_PLUS_2, Arrives::TEXT_T, Arrives::MINERAL_PLUS_3},
                 {"", "t", "line +2", "line +3"}},
        PageCase{"ALaterTextFollowsTheLines",
                 {Arrives::TEXT_T, Arrives::MINERAL_PLUS_2, Arrives::TEXT_U},
                 {"", "t", "line +2", "u"}},
        PageCase{"LinesAfterATextOpenANewGroup",
                 {Arrives::MINERAL_PLUS_2, Arrives::TEXT_T, Arrives::TEXT_U, Arrives::MINERAL_PLUS_3},
                 {"", "t", "line +2", "u", "line +3"}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
namespace {

// The journal drawn by the SDL renderer; under a virtual display it shows on the screen.
class StarlogScreenTest : public StarlogWindowTest {
protected:
    // Open returns a reason only when it fails. Skipping in SetUp keeps the test body from
    // running, so no frame is drawn without a window.
    void SetUp() override {
        if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
    }

    platform::PixelBuffer DrawFrame(const std::string& keepAs) {
        return window.DrawFrame(station.sceneLayer, run.screen, keepAs);
    }

    // dx and dy count from the origin of the widget's rectangle, and the sum is cut to a whole
    // pixel: 100.6 + 2 reads pixel 102. The rectangle is taken now, not when the frame was drawn,
    // so sample a frame before anything moves the widget.
    platform::Color At(const platform::PixelBuffer& pixels, const std::string& path, float dx,
                       float dy) const {
        const auto area = station.WindowWidget("StarlogWindow", path)->ScreenRect();
        return pixels.At(static_cast<int>(area.X + dx), static_cast<int>(area.Y + dy));
    }

    // As a member of the derived fixture it is destroyed before the base's station and run, whose
    // scene it draws.
    quelvar::testing::ScreenWindow window;
};

// Compared exactly with a pixel two steps inside the toggle, so a change to the fill colour in the
// window must be made here too.
constexpr platform::Color TOGGLE_ON{240, 210, 40, 255};
constexpr platform::Color TOGGLE_BUTTON{60, 90, 80, 255};

} // namespace

// Set QUELVAR_SCREENSHOT_DIR to keep the frames for a look.
TEST_F(StarlogScreenTest, TheKnobShowsEachPanelAndTheReportPageHoldsLinesAndThePickedCard) {
    ReadJournal();
    run.Get<CharacterList>("crew_list")
        .CharactersInGame()[1]
        ->RuntimeData()
        .AddStatus(&run.Get<CharacterStatus>("status_dead"));
    PlayDay();
    station.TapWidget("StarlogWindow", "Close");
    PlayDay();
    // Two played days lead to day 3, so one press back shows day 2, a page with both report lines
    // and a picked card.
    station.TapWidget("StarlogWindow", "DayBackward");
    const auto report = DrawFrame("journal.png");
    EXPECT_EQ(At(report, "PanelToggles/Report/On", 2, 2), TOGGLE_ON);
    EXPECT_EQ(At(report, "PanelToggles/Crew", 2, 2), TOGGLE_BUTTON);
    // The order matters: each pass turns the knob once, starting from Report, so the list must
    // follow the order in which the knob steps through the panels.
    for (const char* panel : {"Goals", "Crew", "Stats"}) {
        station.TapWidget("StarlogWindow", "Knob");
        const auto frame = DrawFrame(std::string("journal-") + panel + ".png");
        EXPECT_EQ(At(frame, std::string("PanelToggles/") + panel + "/On", 2, 2), TOGGLE_ON) << panel;
        EXPECT_EQ(At(frame, "PanelToggles/Report", 2, 2), TOGGLE_BUTTON) << panel;
    }
}

// Day 2 holds the signal and then an item trade. After its first night the journal shows that
// night's report; back brings the whole first event of the day, its question and card included.
TEST_F(StarlogScreenTest, AfterTheFirstNightOfATwoEventDayBackShowsTheWholeFirstEvent) {
    auto& scheduler = run.Get<Scheduler>("scheduler");
    scheduler.ScheduleEvent(run.Get<SurvivalEvent>("ev_question"), true);
    SchedulerManager::Instance()->ScheduleAdditionalEvent(run.Get<SurvivalEvent>("ev_pick_item"), 1);
    ReadJournal();
    PlayDay();
    station.TapWidget("StarlogWindow", "Close");
    // The first PlayDay answered day 1's event. The second answers this one, and its night leads
    // to the day's other event rather than to day 3.
    ASSERT_EQ(run.TodaysEvent(), "ev_question");
    PlayDay();
    ASSERT_EQ(run.TodaysEvent(), "ev_pick_item");
    // Kept as a copy before leafing back. Tonight's page must not hold the question yet, or
    // finding it after the press would prove nothing.
    const auto tonight = ShownJournalPage(station).Lines;
    EXPECT_EQ(std::count(tonight.begin(), tonight.end(), "A faint signal calls from the dark. Answer it?"),
              0);
    DrawFrame("journal-several-events-night.png");
    station.TapWidget("StarlogWindow", "DayBackward");
    const auto whole = ShownJournalPage(station).Lines;
    // Exactly one: none would mean that only the report was rebuilt, two that the event was listed
    // again for the day's second part.
    EXPECT_EQ(std::count(whole.begin(), whole.end(), "A faint signal calls from the dark. Answer it?"), 1);
    EXPECT_EQ(std::count(whole.begin(), whole.end(), "choice 2"), 1);
    // Day 1's report opens day 2's page, tonight's report of the day's signal follows.
    EXPECT_EQ(std::count(whole.begin(), whole.end(), "We answered the signal."), 2);
    DrawFrame("journal-several-events-back.png");
}

// Resource cards of power, a kindless amount and chemicals: the journal's summary keeps each
// picture in its card's place, so the picked first card is the highlighted one.
TEST_F(StarlogScreenTest, AResourceSummaryHighlightsThePickedCardBesideAKindlessAmount) {
    run.Get<Scheduler>("scheduler").ScheduleEvent(run.Get<SurvivalEvent>("ev_pick_resource_gap"), true);
    ReadJournal();
    PlayDay();
    station.TapWidget("StarlogWindow", "Close");
    ASSERT_EQ(run.TodaysEvent(), "ev_pick_resource_gap");
    // Answered by hand because PlayDay picks Card2, while this test needs the first card. Ending
    // the day and stepping are the same as there.
    Answer("Card0");
    run.EndDay();
    run.StepSeconds(0.2);
    station.TapWidget("StarlogWindow", "DayBackward");
    EXPECT_EQ(ShownJournalPage(station).Title, "Day 2");
    const auto lines = ShownJournalPage(station).Lines;
    // The number comes from the highlighted picture, so "choice 0" appearing once means the first
    // card alone is marked as picked.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "choice 0"), 1);
    DrawFrame("journal-resource-summary.png");
}

} // namespace
} // namespace quelvar::testing
