// The game's own content through the journal, by taps: the first day's crew and goals, the
// report's scrollbar, the goal lines with the goals tab's glow, the statistics and the crew lines.
#include "support/CampaignRun.h"
#include "support/FirstDay.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"

#include "graph/events/SurvivalEvent.h"
#include "outcomes/endgame/EndGameData.h"
#include "outcomes/goals/GoalManager.h"
#include "platform/audio/HeadlessAudioOutput.h"
#include "platform/l10n/LocalizedString.h"
#include "platform/loop/Engine.h"
#include "platform/random/Random.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/RuntimeCharacterData.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/items/ItemList.h"
#include "survival/scheduler/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// Used both as the window to tap in and as the value OpenWindow gives while the journal is shown.
constexpr const char* JOURNAL = "StarlogWindow";
// Ends with a slash so that a panel's name can be appended directly.
constexpr const char* PAGES = "Panel/Pages/Content/";

// The texts of the shown labels under the widget, in tree order.
void CollectTexts(const Widget& widget, std::vector<std::string>& texts) {
    // A hidden widget ends the walk for its whole subtree, so children that are themselves visible
    // are left out too. The ancestors of the starting widget are not looked at, which lets the
    // tests read a page without having its tab open.
    if (!widget.Visible) return;
    // The cast gives null for widgets that are not labels; empty labels are skipped, so the list
    // holds no blank entries.
    if (const auto* label = dynamic_cast<const Label*>(&widget); label && !label->Text.empty())
        texts.push_back(label->Text);
    for (const auto& child : widget.Children())
        CollectTexts(*child, texts);
}

// Each test starts a fresh campaign from the menu, past its first day. The tests move through the
// station by taps on the pilot and read the result from the widget tree through Journal and Texts,
// while crew needs and report lines are set directly where waiting for them would take too long.
class ContentJournalWalkTest : public ::testing::Test {
protected:
    // The seed is set before the run is built, so that draws made during construction are
    // repeatable too. This is why run and pilot are optionals that are filled here.
    void SetUp() override {
        Random::Seed(TestSeed(5));
        run.emplace(folder.Path(), GameContent(), CampaignRun::WITH_MENU);
        pilot.emplace(*run, SurvivalAutopilotLinks{&run->Get<SurvivalData>("survival_data"),
                                                   &run->Get<CharacterList>("crew_list"),
                                                   &run->Get<ItemList>("item_list")});
        StartWithFirstDay(*run, [this] { pilot->StartSurvivalFromMenu(); });
    }

    // The screen lays its widgets out as it draws; twice, so that sizes reach the scroll views.
    void LayOut() {
        // Needed in the scrolling checks, which ask a view whether its content fits and so depend
        // on current sizes.
        for (int pass = 0; pass < 2; ++pass)
            run->screen.Layout(pilot->Screen().renderer);
    }

    // May return null when the path leads nowhere, so the result is checked before use wherever a
    // missing widget should be reported.
    Widget* Journal(const std::string& path) { return pilot->Screen().WindowWidget(JOURNAL, path); }

    // A missing widget gives an empty list, not a crash. A check that some text is absent is
    // therefore worth more next to one that some text is present.
    std::vector<std::string> Texts(const std::string& path) {
        std::vector<std::string> texts;
        if (const auto* widget = Journal(path)) CollectTexts(*widget, texts);
        return texts;
    }

    // Taps the computer only when the journal is not open yet, so it works from the station and
    // from another tab. The ASSERT leaves only this helper, not the test that called it.
    void OpenJournalTab(const char* tab) {
        if (StationScene::OpenWindow() != JOURNAL) pilot->TapProp("StarlogComputer");
        ASSERT_EQ(StationScene::OpenWindow(), JOURNAL);
        pilot->TapWidget(JOURNAL, std::string("Panel/PanelToggles/") + tab);
        // One frame passes so that the page has reacted to the tap before the caller reads it.
        run->Step();
    }

    // Does nothing when the journal is closed, so tests can call it without knowing whether the
    // first day left it open.
    void CloseJournal() {
        if (StationScene::OpenWindow() == JOURNAL) pilot->TapWidget(JOURNAL, "Panel/Close");
    }

    // Plays days until the journal's report holds a text with the part, at most `days` days.
    std::optional<int> PlayUntilReportHas(const std::string& part, int days) {
        // Returns the campaign's current day, not the number of days played. Seven nights from day
        // 1 give 8, for example. The report is searched after each night.
        auto& data = run->Get<SurvivalData>("survival_data");
        for (int day = 0; day < days; ++day) {
            NameTomorrow(*run);
            pilot->PlayDay();
            pilot->EndDay();
            for (const auto& text : Texts(std::string(PAGES) + "ReportPanel"))
                if (text.find(part) != std::string::npos) return data.CurrentDay;
        }
        // The limit ran out without a match. Callers assert on the optional before they read the
        // day.
        return std::nullopt;
    }

    TempFolder folder;
    // Declared before the pilot, which is built on it, and so destroyed after it.
    std::optional<CampaignRun> run;
    std::optional<SurvivalAutopilot> pilot;
};

} // namespace

TEST_F(ContentJournalWalkTest, TheFirstDayJournalShowsTheWholeCrewTheGoalAndItsPips) {
    OpenJournalTab("Crew");
    const auto& crew = run->Get<CharacterList>("crew_list");
    // Without this the loop over the members could pass with hardly anybody in it.
    ASSERT_GT(crew.GetCharacterCount(), 1) << "the crew joins on the first day";
    const auto names = Texts(std::string(PAGES) + "CrewPanel");
    for (const auto* member : crew.CharactersInGame())
        EXPECT_THAT(names, Contains(member->FullName()));
    EXPECT_THAT(names, Contains(HasSubstr("Keep the station going until the eighth morning")))
        << "the captain's personal goal with its description";
    EXPECT_THAT(names, Not(Contains(HasSubstr("NO GOAL DESCRIPTION SET"))));

    OpenJournalTab("Goals");
    EXPECT_THAT(Texts(std::string(PAGES) + "GoalsPanel/PersonalGoal"),
                Contains(HasSubstr("Survive seven days")));
    const auto* pips = Journal(std::string(PAGES) + "GoalsPanel/PersonalGoalProgress");
    ASSERT_TRUE(pips);
    EXPECT_TRUE(pips->Visible);
    // Seven steps for a goal of seven days. Each border must be shown while its Fill child stays
    // hidden, since no day has been survived yet.
    for (int step = 0; step < 7; ++step) {
        const auto* border =
            Journal(std::string(PAGES) + "GoalsPanel/PersonalGoalProgress/Step" + std::to_string(step));
        ASSERT_TRUE(border);
        EXPECT_TRUE(border->Visible) << "pip " << step;
        EXPECT_FALSE(border->Find("Fill")->Visible) << "no day survived yet: pip " << step;
    }
    // The log is searched as well, because a missing sprite for the goal would be reported there
    // and not in the labels read above.
    for (const auto& error : run->log.Texts(LogLevel::Warning))
        EXPECT_THAT(error, Not(HasSubstr("No goal sprite setup")));
}

TEST_F(ContentJournalWalkTest, TheWeekPostsTheGoalLineLightsTheTabAndTheTabPutsItOut) {
    CloseJournal();
    // Eight days are allowed although the line is expected on day 8, reached after seven nights
    // from day 1. The spare night lets a late line be found, and the check on the day then reports
    // which day it was.
    const auto day = PlayUntilReportHas("Goal reached: Survive seven days", 8);
    ASSERT_TRUE(day) << "no goal line in eight days";
    EXPECT_EQ(*day, 8);
    // The search above stops at the first match, so the lines are counted separately to catch a
    // goal posted twice on one report.
    int lines = 0;
    for (const auto& text : Texts(std::string(PAGES) + "ReportPanel"))
        lines += text.find("Goal reached") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    // The pointer is kept and read again after the tab has been opened, to see the same widget
    // change.
    const auto* glow = Journal("Panel/PanelToggles/Goals/GoalsGlow");
    ASSERT_TRUE(glow);
    EXPECT_TRUE(glow->Visible) << "the goal change lights the goals tab";
    // The manager's own state is checked beside the widget, since the glow could otherwise be
    // shown without the state behind it.
    EXPECT_TRUE(GoalManager::Get().ShouldGlow());

    // Seven days survived fill every pip.
    OpenJournalTab("Goals");
    for (int step = 0; step < 7; ++step)
        EXPECT_TRUE(Journal(std::string(PAGES) + "GoalsPanel/PersonalGoalProgress/Step" +
                            std::to_string(step) + "/Fill")
                        ->Visible)
            << "pip " << step;
    EXPECT_FALSE(glow->Visible) << "opening the tab puts the glow out";

    // The week's statistics, from the mission's stat set.
    OpenJournalTab("Stats");
    for (int row = 0; row < 9; ++row) {
        // A dynamic_cast of null is null, so the assertion below covers both a missing row and a
        // widget that is not a label.
        const auto* name = dynamic_cast<const Label*>(
            Journal(std::string(PAGES) + "StatsPanel/StatsTable/StatName" + std::to_string(row)));
        const auto* value = dynamic_cast<const Label*>(
            Journal(std::string(PAGES) + "StatsPanel/StatsTable/StatValue" + std::to_string(row)));
        ASSERT_TRUE(name && value) << "row " << row;
        EXPECT_FALSE(name->Text.empty()) << "row " << row;
        EXPECT_FALSE(value->Text.empty()) << "row " << row;
    }
}

TEST_F(ContentJournalWalkTest, AReportTallerThanThePageScrollsWithItsScrollbar) {
    CloseJournal();
    NameTomorrow(*run);
    pilot->PlayDay();
    pilot->EndDay();
    OpenJournalTab("Report");
    auto* pages = dynamic_cast<ScrollView*>(Journal("Panel/Pages"));
    auto* scrollbar = dynamic_cast<Slider*>(Journal("Panel/PagesSlider"));
    ASSERT_TRUE(pages && scrollbar);
    // The day's lines must be laid out before the view can tell whether they fit; the frame that
    // follows lets the scrollbar take up the answer.
    LayOut();
    run->Step();
    // Fatal, as the second half proves something only if the page went from fitting to not
    // fitting.
    ASSERT_FALSE(pages->NeedsScrolling(ScrollAxis::Vertical)) << "the day's own report fits";
    EXPECT_FALSE(scrollbar->Visible) << "no scrollbar while the page fits";
    // A busy day: more lines than the page shows.
    for (int line = 0; line < 30; ++line)
        QuelvarEventManager::Instance()->DisplayGoalsUpdate(LocalizedString{"GOAL_LINE_UPDATED"}, {});
    // The added lines have no sizes until they are laid out again, so the same layout and frame
    // are repeated here.
    LayOut();
    run->Step();
    ASSERT_TRUE(pages->NeedsScrolling(ScrollAxis::Vertical));
    EXPECT_TRUE(scrollbar->Visible);
    // The view's position runs from 1 at the top downwards, while the scrollbar's value is 0 at
    // the top and grows. That is why scrolling down lowers one and raises the other, and why
    // SetValue(0) leads back to position 1.
    EXPECT_FLOAT_EQ(pages->VerticalPosition(), 1) << "a page opens at its top";
    EXPECT_TRUE(pages->Scroll(-1));
    EXPECT_LT(pages->VerticalPosition(), 1);
    EXPECT_GT(scrollbar->Value(), 0) << "the wheel moves the scrollbar along";
    scrollbar->SetValue(0);
    EXPECT_FLOAT_EQ(pages->VerticalPosition(), 1) << "the scrollbar brings the page back to its top";
}

TEST_F(ContentJournalWalkTest, AMemberWhoStarvesGetsOneDeathLineAndNoWastingLine) {
    CloseJournal();
    auto& crew = run->Get<CharacterList>("crew_list");
    Character* member = nullptr;
    // Takes the first member who is not the captain, because the captain's death ends the run and
    // there would be no next report to check.
    for (auto* aboard : crew.CharactersInGame())
        if (!member && aboard != crew.GetCaptain()) member = aboard;
    ASSERT_TRUE(member);
    // Starving and parched tonight, with too little health left for the night's loss.
    auto& body = member->RuntimeData();
    body.SetNeedValue("need_food", 0);
    body.SetNeedValue("need_water", 0);
    body.SetNeedValue("need_health", 0.05f);
    // Nights without rations: the autopilot would feed them.
    for (int night = 0; night < 4 && body.IsAlive(); ++night) {
        NameTomorrow(*run);
        // The day is answered and ended on the run itself, bypassing the autopilot and the rations
        // it hands out.
        run->AcceptCard(0);
        run->EndDay();
    }
    ASSERT_FALSE(body.IsAlive());
    std::vector<std::string> died;
    std::vector<std::string> wasting;
    for (const auto& text : Texts(std::string(PAGES) + "ReportPanel")) {
        // Not filtered by name: a second death on the same report would also fail the count of
        // one.
        if (text.find("has died") != std::string::npos) died.push_back(text);
        // The wasting line is matched by first name, the part of the full name before the space.
        // "Ann Lee" would give "Ann"; a name without a space is used whole, because substr takes
        // the rest of the string when find has no result.
        if (text.find("not enough to go round") != std::string::npos &&
            text.find(member->FullName().substr(0, member->FullName().find(' '))) != std::string::npos)
            wasting.push_back(text);
    }
    EXPECT_EQ(died.size(), 1u);
    EXPECT_THAT(wasting, IsEmpty()) << "the dead get no wasting line";

    // One more night gives a new report, on which the same death must not be announced again.
    NameTomorrow(*run);
    run->AcceptCard(0);
    run->EndDay();
    for (const auto& text : Texts(std::string(PAGES) + "ReportPanel"))
        EXPECT_THAT(text, Not(HasSubstr("has died"))) << "one death line only";
}

// Starves the captain, whose death makes the ending data ask for the end of the game, and follows
// the run into the ending scene to read its panels.
TEST_F(ContentJournalWalkTest, ALostRunEndsOnASummaryWithItsStatisticsTheLogLineAndAColouredTitle) {
    CloseJournal();
    auto& captain = *run->Get<CharacterList>("crew_list").GetCaptain();
    auto& body = captain.RuntimeData();
    body.SetNeedValue("need_food", 0);
    body.SetNeedValue("need_water", 0);
    body.SetNeedValue("need_health", 0.05f);
    const auto& ending = run->Get<EndGameData>("end_game_data");
    // The loop watches the ending flag and not the captain's body, since the flag is what the rest
    // of the test depends on.
    for (int night = 0; night < 4 && !ending.ShouldEndGame(); ++night) {
        NameTomorrow(*run);
        run->AcceptCard(0);
        run->EndDay();
    }
    ASSERT_TRUE(ending.ShouldEndGame()) << "the captain did not die";
    // The report is opened and closed as a player would do, and then six seconds of game time are
    // stepped for the change to the ending scene.
    OpenJournalTab("Report");
    CloseJournal();
    run->StepSeconds(6);
    // Fatal, because the panels read below are looked for in the ending that this scene brings.
    ASSERT_NE(Engine::Current().Scenes().FindScene("EndOfGame"), nullptr);
    const auto& screen = pilot->Screen();
    const auto* title = dynamic_cast<const Label*>(screen.WindowWidget("LostPanel", "Title"));
    ASSERT_TRUE(title);
    // All four channels are compared, alpha included, so a title left in a default colour fails.
    EXPECT_EQ(title->Style.Color, (Color{230, 110, 90, 255})) << "the lost title's colour";
    const auto* line = dynamic_cast<const Label*>(screen.WindowWidget("LostPanel", "LogLine"));
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->Text.empty()) << "the captain's log line under the title";
    for (int row = 0; row < 9; ++row) {
        const auto* name =
            dynamic_cast<const Label*>(screen.WindowWidget("StatsPanel", "StatName" + std::to_string(row)));
        ASSERT_TRUE(name) << "row " << row;
        EXPECT_FALSE(name->Text.empty()) << "row " << row;
    }
}

TEST_F(ContentJournalWalkTest, ANeedBandWithoutAStatusReadsSteadyInTheRationingWindow) {
    CloseJournal();
    auto& captain = *run->Get<CharacterList>("crew_list").GetCaptain();
    // Between the low and the high band of every need: no status of its own.
    for (const char* need : {"need_health", "need_food", "need_water"})
        captain.RuntimeData().SetNeedValue(need, 0.5f);
    // The rations prop carries an index, and the window it opens ends in the same one: Rations0
    // leads to RationingWindow0.
    pilot->TapProp("Rations0");
    ASSERT_EQ(StationScene::OpenWindow(), "RationingWindow0");
    std::vector<std::string> statuses;
    // Statuses that are missing are left out of the list, so the two checks below look at the
    // labels that exist: one must read "Steady" and none may be blank. A blank text would be the
    // sign of a band that has no status and no fallback.
    for (int need = 0; need < 3; ++need)
        if (const auto* label = dynamic_cast<const Label*>(pilot->Screen().WindowWidget(
                "RationingWindow0", "Panel/Need" + std::to_string(need) + "/Status")))
            statuses.push_back(label->Text);
    EXPECT_THAT(statuses, Contains("Steady"));
    EXPECT_THAT(statuses, Not(Contains("")));
}

TEST_F(ContentJournalWalkTest, TheSuitStandsAboardWithTheCutter) {
    CloseJournal();
    // The level is part of the prop's name, so a suit drawn at another level would fail here.
    EXPECT_TRUE(pilot->Screen().IsDrawn("Suit1")) << "the suit at its level";
    EXPECT_TRUE(pilot->Screen().IsDrawn("StandBase"));
    // The empty stand must not be drawn at the same time, which guards against both states of the
    // stand showing together.
    EXPECT_FALSE(pilot->Screen().IsDrawn("StandEmpty")) << "the suit is aboard";
}

// Proves that the visitor's idle movement cannot shift the campaign's random sequence, which would
// make a seeded run depend on how many frames were drawn.
TEST_F(ContentJournalWalkTest, TheVisitorFidgetsWithoutDrawingFromTheRunsGenerator) {
    CloseJournal();
    EXPECT_TRUE(pilot->Screen().IsDrawn("VisitorFigure"));
    SceneObject* figure = nullptr;
    // The figure is the first child of the StationVisitor root, and that child is the object whose
    // position is watched, not the root.
    for (auto* root : run->engine.Scenes().FindScene("Survival")->Roots())
        if (root->Name() == "StationVisitor" && !root->Children().empty()) figure = root->Children().front();
    ASSERT_NE(figure, nullptr);
    // A copy of the starting position, so later movement does not change what it is compared with.
    const auto rest = figure->Transform().LocalPosition;
    bool moved = false;
    // Any draw from the process's generator throws.
    ScriptedRandom none{};
    // Replaces the random source from here to the end of the test, so the frames stepped below run
    // under it while the start of the campaign did not.
    ScopedRandomSource source(none);
    // Longer than the longest wait between two fidgets.
    for (double t = 0; t < 13; t += CampaignRun::FRAME) {
        run->Step();
        const auto at = figure->Transform().LocalPosition;
        // Once set, the flag stays set: the figure may be back at rest in the last frame, so
        // movement in one frame is enough.
        moved = moved || at.X != rest.X || at.Y != rest.Y;
    }
    EXPECT_TRUE(moved);
}

TEST_F(ContentJournalWalkTest, TheMedkitOnTheShelfOpensTheWorkshopWhereMedkitsAreMade) {
    CloseJournal();
    // The shelf prop is tapped with the journal closed, so that the tap lands in the station and
    // the workshop becomes the open window.
    pilot->TapProp("Medkit");
    EXPECT_EQ(StationScene::OpenWindow(), "WorkshopWindow");
}

// One run of the content from the menu to its ending, every day a quiet one the walk books
// itself, passing each checkpoint in turn.
TEST_F(ContentJournalWalkTest, OneRunFromTheMenuToItsEndingPassesEveryCheckpoint) {
    // One campaign passes through a list of checkpoints, and each starts from the state that the
    // one before left behind. It repeats checks of the tests above, but shows that they also hold
    // in sequence, across a death, a continue from the menu and the ending.
    auto& scheduler = run->Get<Scheduler>("scheduler");
    auto& quiet = run->Get<SurvivalEvent>("event_quiet_day");
    // Each day from 1 to 16 is booked singly with the quiet event, so no other event can
    // interfere, and the helpers below need not name the next day.
    for (int day = 1; day <= 16; ++day)
        scheduler.ScheduleEvent(quiet, day, day, true);
    auto& crew = run->Get<CharacterList>("crew_list");
    const auto& ending = run->Get<EndGameData>("end_game_data");
    Character* starving = nullptr;
    for (auto* aboard : crew.CharactersInGame())
        if (!starving && aboard != crew.GetCaptain()) starving = aboard;
    ASSERT_TRUE(starving) << "the crew joins on the first day";
    // Starving and parched tonight, with too little health left for the night's loss; nights
    // without rations, which the autopilot would hand out.
    const auto starveTonight = [&](Character& member, const std::function<bool()>& over) {
        // Takes the end condition as a function, because the member's death ends one use and the
        // end of the game the other. It is tested before each night, with four nights as the
        // limit.
        auto& body = member.RuntimeData();
        body.SetNeedValue("need_food", 0);
        body.SetNeedValue("need_water", 0);
        body.SetNeedValue("need_health", 0.05f);
        for (int night = 0; night < 4 && !over(); ++night) {
            run->AcceptCard(0);
            run->EndDay();
        }
    };
    // Gives the matching lines, not just a yes or no, so that callers can count them.
    const auto reportLines = [&](const std::string& part) {
        std::vector<std::string> lines;
        for (const auto& text : Texts(std::string(PAGES) + "ReportPanel"))
            if (text.find(part) != std::string::npos) lines.push_back(text);
        return lines;
    };
    // The lambdas below capture this pointer by reference, so when one checkpoint points it to a
    // new widget the later ones see that.
    const auto* glow = Journal("Panel/PanelToggles/Goals/GoalsGlow");
    ASSERT_TRUE(glow);

    // Each entry pairs the text shown in a failure's trace with its check. The order is fixed: the
    // glow must be lit before the continue, and the lost run has to come last.
    const struct {
        const char* What;
        std::function<void()> Check;
    } checkpoints[] = {
        {"day 1: the Crew tab lists every member aboard, the captain with the goal's description",
         [&] {
             OpenJournalTab("Crew");
             const auto names = Texts(std::string(PAGES) + "CrewPanel");
             for (const auto* member : crew.CharactersInGame())
                 EXPECT_THAT(names, Contains(member->FullName()));
             EXPECT_THAT(names, Contains(HasSubstr("Keep the station going until the eighth morning")));
         }},
        {"day 1: Goals shows the goal's name and seven empty pips",
         [&] {
             OpenJournalTab("Goals");
             EXPECT_THAT(Texts(std::string(PAGES) + "GoalsPanel/PersonalGoal"),
                         Contains(HasSubstr("Survive seven days")));
             for (int step = 0; step < 7; ++step) {
                 const auto* pip = Journal(std::string(PAGES) + "GoalsPanel/PersonalGoalProgress/Step" +
                                           std::to_string(step));
                 ASSERT_TRUE(pip) << "pip " << step;
                 // Stricter than reading Visible on the pip alone: its parents have to be shown
                 // too, which holds because the Goals tab is open.
                 EXPECT_TRUE(pip->IsVisibleInHierarchy()) << "pip " << step;
                 EXPECT_FALSE(pip->Find("Fill")->Visible) << "pip " << step;
             }
         }},
        {"day 2: a report taller than its page scrolls",
         [&] {
             // The journal was left open by the Goals check and has to be closed before the
             // autopilot can play the day.
             CloseJournal();
             pilot->PlayDay();
             pilot->EndDay();
             OpenJournalTab("Report");
             for (int line = 0; line < 30; ++line)
                 QuelvarEventManager::Instance()->DisplayGoalsUpdate(LocalizedString{"GOAL_LINE_UPDATED"},
                                                                     {});
             LayOut();
             run->Step();
             auto* pages = dynamic_cast<ScrollView*>(Journal("Panel/Pages"));
             auto* scrollbar = dynamic_cast<Slider*>(Journal("Panel/PagesSlider"));
             ASSERT_TRUE(pages && scrollbar);
             EXPECT_TRUE(scrollbar->Visible);
             EXPECT_TRUE(pages->Scroll(-1));
             EXPECT_GT(scrollbar->Value(), 0);
             CloseJournal();
         }},
        {"a member who starves gets one death line and no wasting line",
         [&] {
             const auto first = starving->FullName().substr(0, starving->FullName().find(' '));
             // The nights stop with the death, so the report read next is the one that announces
             // it.
             starveTonight(*starving, [&] { return !starving->RuntimeData().IsAlive(); });
             ASSERT_FALSE(starving->RuntimeData().IsAlive());
             EXPECT_EQ(reportLines("has died").size(), 1u);
             for (const auto& line : reportLines("not enough to go round"))
                 EXPECT_THAT(line, Not(HasSubstr(first))) << "the dead get no wasting line";
         }},
        {"the week's end posts one goal line and lights the Goals tab",
         [&] {
             // The nights spent on the earlier checkpoints count as well, so fewer than eight are
             // left to play; the day returned is still 8, as it is the campaign's own day.
             const auto day = PlayUntilReportHas("Goal reached: Survive seven days", 8);
             ASSERT_TRUE(day) << "no goal line";
             EXPECT_EQ(*day, 8);
             EXPECT_EQ(reportLines("Goal reached").size(), 1u);
             EXPECT_TRUE(glow->Visible);
             CloseJournal();
         }},
        {"the run continued from the menu keeps the Goals tab lit",
         [&] {
             pilot->OpenMenu();
             pilot->TapWidget("Menu", "Continue");
             // The saved campaign has to be loaded and its day started before its widgets are
             // looked up.
             run->WaitUntilDayStarted();
             // Looked up again, since the old pointer belongs to the station as it was before the
             // continue and must not be read after it.
             glow = Journal("Panel/PanelToggles/Goals/GoalsGlow");
             ASSERT_TRUE(glow);
             EXPECT_TRUE(glow->Visible) << "the saved glow is lit again";
         }},
        {"opening Goals puts the glow out; the Stats rows are filled",
         [&] {
             OpenJournalTab("Goals");
             // Read through the pointer renewed after the continue, so this also shows that a
             // restored glow can be put out.
             EXPECT_FALSE(glow->Visible);
             OpenJournalTab("Stats");
             for (int row = 0; row < 9; ++row) {
                 const auto* value = dynamic_cast<const Label*>(
                     Journal(std::string(PAGES) + "StatsPanel/StatsTable/StatValue" + std::to_string(row)));
                 ASSERT_TRUE(value) << "row " << row;
                 EXPECT_FALSE(value->Text.empty()) << "row " << row;
             }
             CloseJournal();
         }},
        {"a lost run ends on nine statistics rows and the log line, and the lose jingle starts",
         [&] {
             // The captain starves last, because this ends the run and no further day can be
             // played.
             starveTonight(*crew.GetCaptain(), [&] { return ending.ShouldEndGame(); });
             ASSERT_TRUE(ending.ShouldEndGame()) << "the captain did not die";
             OpenJournalTab("Report");
             CloseJournal();
             run->StepSeconds(6);
             const auto& screen = pilot->Screen();
             const auto* line = dynamic_cast<const Label*>(screen.WindowWidget("LostPanel", "LogLine"));
             ASSERT_TRUE(line);
             EXPECT_FALSE(line->Text.empty());
             for (int row = 0; row < 9; ++row)
                 EXPECT_TRUE(screen.WindowWidget("StatsPanel", "StatName" + std::to_string(row)))
                     << "row " << row;
             // Fatal, as the output is read through this pointer in the lines below.
             ASSERT_TRUE(run->audioOutput);
             // The output keeps a list of what was played, so the click from ending a day can
             // still be found beside the jingle.
             EXPECT_THAT(run->audioOutput->Played(), Contains("event:/Ending/Jingle/Lost"));
             EXPECT_THAT(run->audioOutput->Played(), Contains("event:/UI/Survival/EndDay"))
                 << "the end-day button's click";
         }},
    };
    for (const auto& checkpoint : checkpoints) {
        SCOPED_TRACE(checkpoint.What);
        checkpoint.Check();
        // An ASSERT inside a check leaves only that lambda. Stopping here keeps the later
        // checkpoints from running on a state they do not expect and burying the first failure.
        if (HasFatalFailure()) return;
    }
}
