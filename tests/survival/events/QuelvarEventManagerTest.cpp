/*
 * Checks the manager that sends event content to a view and keeps a record for each day. Tests
 * steer it through the fixture's shared state, such as the current day, the crew and the flag for
 * several events, and read the result from the two views, the log and the day lists. Entries are
 * stored by day, so day 1 is at index 0. A separate counter follows new report content and decides
 * how much of the current day's page is rebuilt, while saving and loading must keep the entire
 * record.
 */
#include "survival/events/EventManagerFixture.h"

#include "graph/events/SingleGraphEvents.h"
#include "graph/functions/NodeFunction.h"
#include "support/WholeRecordText.h"
#include "survival/crew/CharacterStatus.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

using namespace quelvar;
using namespace quelvar::testing;

namespace {

using Phase = EQuelvarEventPhase;

TEST_F(EventManagerTest, ContentGoesToTheViewOfItsPhaseAndIsAlwaysLogged) {
    auto& manager = AddManager();
    ReportEvent event;
    const struct {
        Phase phase;
        size_t inWindow;
        size_t inReport;
    } cases[] = {{Phase::ACTION, 1, 0}, {Phase::REPORT, 0, 1}, {Phase::PREPARE, 0, 0}, {Phase::READY, 0, 0}};
    for (const auto& c : cases) {
        // Only the views are emptied for each case; the day's log keeps growing, which is why it
        // holds four records at the end.
        eventView.Shown.clear();
        reportPanel.Shown.clear();
        event.SetCurrentPhase(c.phase);
        manager.DisplayTextContent(&event, Text("line"), false);
        EXPECT_EQ(eventView.Shown.size(), c.inWindow) << static_cast<int>(c.phase);
        EXPECT_EQ(reportPanel.Shown.size(), c.inReport) << static_cast<int>(c.phase);
    }
    ASSERT_EQ(manager.DayEventContentLists().size(), 1u);
    EXPECT_EQ(manager.DayEventContentLists()[0].EventContentList().size(), 4u);
    // One of the four lines was shown in the report phase, and only that one counts.
    EXPECT_EQ(manager.ReportLastDayCounter(), 1);

    // A page being rebuilt shows without logging again.
    event.SetCurrentPhase(Phase::REPORT);
    manager.DisplaySprite(&event, Text("picture"), true);
    EXPECT_EQ(manager.DayEventContentLists()[0].EventContentList().size(), 4u);
}

// A function canvas has no phase of its own, so it borrows the phase of the running event. Without
// a running event there is nothing to decide by, and the call is refused.
TEST_F(EventManagerTest, FunctionsShowInThePhaseOfTheRunningEventAndOtherCanvasesFail) {
    auto& manager = AddManager();
    ReportEvent running;
    running.SetCurrentPhase(Phase::ACTION);
    NodeFunction function;

    // The failure line is reached only if the call returns normally, so a canvas that is accepted
    // by mistake fails the test.
    auto expectRefused = [&](const NodeCanvas* canvas) {
        try {
            manager.DisplayTopTextContent(canvas, Text("line"), false);
            ADD_FAILURE() << "the canvas should be refused";
        } catch (const platform::EngineException& error) {
            EXPECT_EQ(error.what(), QuelvarEventManager::WRONG_CANVAS);
        }
    };
    expectRefused(&function);
    expectRefused(nullptr);
    // The refusal comes before logging, so not even an empty entry for the day is opened.
    EXPECT_TRUE(manager.DayEventContentLists().empty());

    // The running event is in its action phase, so the function's text goes to the event view.
    manager.SetRuntimeEvent(&running);
    manager.DisplayTopTextContent(&function, Text("from a function"), false);
    ASSERT_EQ(eventView.Shown.size(), 1u);
    EXPECT_EQ(eventView.Shown[0].PureText, "from a function");
}

TEST_F(EventManagerTest, YesNoChoiceSetsTheCardsAndLogsFourPicturesTheFirstTwoEmpty) {
    auto& manager = AddManager();
    manager.DisplayChoiceContent();
    EXPECT_EQ(eventView.YesNoCardsSet, 1);
    // The yes and no cards are set by their own call and do not pass through the view as a shown
    // record.
    EXPECT_TRUE(eventView.Shown.empty());
    const auto& logged = manager.DayEventContentLists().at(0).EventContentList().at(0);
    EXPECT_EQ(logged.ContentType, EEventContentType::CHOICE);
    // The list has four places here as well, so yes is at index 2 and no at index 3, behind two
    // empty ones.
    EXPECT_EQ(logged.ChoiceSprites, (std::vector<std::string>{"", "", "yes_card", "no_card"}));
}

TEST_F(EventManagerTest, PickedCardsAreStoredPerSurvivalEventOfTheCurrentDay) {
    auto& manager = AddManager();
    manager.SetDaysChoiceForStarlog(1, 0); // no entry for the day yet: nothing stored
    manager.DisplayChoiceContent();
    // The arguments are the card and then the event's position. The list grows from {1} to {1, 0},
    // and the last call overwrites position 1, giving {1, 2}.
    manager.SetDaysChoiceForStarlog(1, 0);
    manager.SetDaysChoiceForStarlog(0, 1);
    manager.SetDaysChoiceForStarlog(2, 1);
    EXPECT_EQ(manager.DayEventContentLists()[0].PlayerChoices(), (std::vector<int32_t>{1, 2}));
}

TEST_F(EventManagerTest, NightsCountTheirReportAndTheCurrentPageShowsExactlyThatMany) {
    auto& manager = AddManager();
    ReportEvent event;
    event.SetCurrentPhase(Phase::ACTION);
    manager.DisplayTextContent(&event, Text("day 1 action"), false);
    event.SetCurrentPhase(Phase::REPORT);
    manager.DisplayTextContent(&event, Text("stale report"), false);

    RunNight(); // the counter is reset before the report layers, and day 2's entry opens at Reset
    // The stale report had raised the counter to 1; the night sets it back without removing the
    // line from day 1.
    EXPECT_EQ(manager.ReportLastDayCounter(), 0);
    ASSERT_EQ(manager.DayEventContentLists().size(), 2u);

    // The test moves the day on by hand after the night, so the next lines land in day 2's entry.
    currentDay = 2;
    manager.DisplayTextContent(&event, Text("night report 1"), false);
    manager.DisplayTextContent(&event, Text("night report 2"), false);
    event.SetCurrentPhase(Phase::ACTION);
    manager.DisplayTextContent(&event, Text("day 2 action"), false);
    event.SetCurrentPhase(Phase::REPORT);
    manager.DisplayTextContent(&event, Text("late report"), false);
    // Two night reports and the late one count; the action line between them does not.
    EXPECT_EQ(manager.ReportLastDayCounter(), 3);

    reportPanel.Shown.clear();
    // The page takes the last three of the day's four records, whatever their phase. It therefore
    // starts at index 1: the action line is included and the first night report drops out.
    manager.CreateStarlogPage(2, false);
    EXPECT_EQ(reportPanel.Shown, (std::vector<std::string>{"night report 2", "day 2 action", "late report"}));

    // A day of several events is rebuilt whole, its earlier event included.
    severalEvents = true;
    reportPanel.Shown.clear();
    manager.CreateStarlogPage(2, false);
    EXPECT_EQ(reportPanel.Shown,
              (std::vector<std::string>{"night report 1", "night report 2", "day 2 action", "late report"}));
    severalEvents = false;

    reportPanel.Shown.clear();
    // An earlier day is shown whole, with its action line, although the counter belongs to the
    // current day.
    manager.CreateStarlogPage(1, false);
    EXPECT_EQ(reportPanel.Shown, (std::vector<std::string>{"day 1 action", "stale report"}));
    EXPECT_EQ(manager.DayEventContentLists().size(), 2u) << "rebuilding logs nothing";

    reportPanel.Shown.clear();
    // Day 3 has no entry yet; asking for its page shows nothing and does not throw.
    manager.CreateStarlogPage(3, false);
    EXPECT_TRUE(reportPanel.Shown.empty());
}

TEST_F(EventManagerTest, ChoiceRecordsOnAPageTakeTheDaysCardsInOrder) {
    auto& manager = AddManager();
    manager.DisplayChoiceContent();
    manager.DisplayChoiceContent();
    manager.DisplayChoiceContent();

    // With no card stored, each of the three choice records shows -1 and logs its own error.
    manager.CreateStarlogPage(1, true); // no card recorded at all
    EXPECT_EQ(reportPanel.Shown,
              (std::vector<std::string>{"choice -1 of 4", "choice -1 of 4", "choice -1 of 4"}));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 3u);

    log.Clear();
    reportPanel.Shown.clear();
    manager.SetDaysChoiceForStarlog(1, 0);
    manager.SetDaysChoiceForStarlog(0, 1);
    // The stored cards are {1, 0}. The first two records take them in order; the third finds no
    // card at its position, logs one error and shows 1.
    manager.CreateStarlogPage(1, true);
    EXPECT_EQ(reportPanel.Shown,
              (std::vector<std::string>{"choice 1 of 4", "choice 0 of 4", "choice 1 of 4"}));
    EXPECT_EQ(log.Texts(platform::LogLevel::Error), (std::vector<std::string>{"Index out of range."}));
}

TEST_F(EventManagerTest, SkippedDaysLeaveEmptyEntriesSoEachEntryStaysItsDay) {
    auto& manager = AddManager();
    ReportEvent event;
    event.SetCurrentPhase(Phase::PREPARE);
    currentDay = 4;
    manager.DisplayTextContent(&event, Text("day 4"), false);
    // Writing on day 4 first opens entries for days 1 to 3, so index 3 belongs to day 4.
    ASSERT_EQ(manager.DayEventContentLists().size(), 4u);
    EXPECT_TRUE(manager.DayEventContentLists()[2].EventContentList().empty());
    EXPECT_EQ(manager.DayEventContentLists()[3].EventContentList().at(0).PureText, "day 4");
    // Days are passed counting from 1. The skipped day 3 has default figures, while day 5 has no
    // entry and answers nothing at all.
    EXPECT_EQ(manager.GetDayParameters(3), DayParametersValues{});
    EXPECT_EQ(manager.GetDayParameters(5), std::nullopt);
}

TEST_F(EventManagerTest, TheNightRecordsTheCrewFiguresEvenOfADayThatShowedNothing) {
    auto& list = Get<CharacterList>("crew_list");
    Character& cy = Get<Character>("char_cy");
    for (Character* member : {&Ada(), &Bo(), &cy})
        list.AddCharToList(member);
    // Cy stays on the crew list and is only marked as away, so the figures have to tell being
    // listed from being aboard.
    cy.RuntimeData().AddStatus(&Get<CharacterStatus>("status_onexpedition"));
    crew = &list;
    auto& manager = AddManager();
    RunNight(); // day 1 showed nothing: its entry is opened for the figures
    EXPECT_EQ(manager.GetDayParameters(1), (DayParametersValues{3, 2, false})) << "Cy is away, Bo a man";
    EXPECT_EQ(manager.DayEventContentLists().at(0).EventContentList().size(), 0u);
    EXPECT_EQ(manager.GetDayParameters(2), DayParametersValues{}) << "the coming day's entry is open";

    currentDay = 2;
    // Removing Bo lowers both counts by one for the second night, from 3 and 2 to 2 and 1. Day 1's
    // figures were already recorded.
    list.RemoveCharFromList(&Bo());
    manager.DisplayChoiceContent();
    RunNight();
    EXPECT_EQ(manager.GetDayParameters(2), (DayParametersValues{2, 1, true}));
}

TEST_F(EventManagerTest, GoalUpdatesGoToTheReportAndNameTheGoalOnlyWhenItTranslates) {
    auto& manager = AddManager();
    const platform::LocalizedString text{"GOAL_UPDATED"};
    // The three calls try an empty goal name, a term without translation and one that translates.
    // Only the last may add a name and value, but all three are logged and shown.
    manager.DisplayGoalsUpdate(text, {});
    manager.DisplayGoalsUpdate(text, {"NO_SUCH_TERM"});
    manager.DisplayGoalsUpdate(text, {"NAME_ADA"});
    const auto& logged = manager.DayEventContentLists().at(0).EventContentList();
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(reportPanel.Shown.size(), 3u);
    for (const auto& record : logged) {
        EXPECT_EQ(record.ContentType, EEventContentType::TOP_TEXT);
        EXPECT_EQ(record.Text(), text);
    }
    EXPECT_TRUE(logged[0].VariableNames.empty());
    EXPECT_TRUE(logged[1].VariableNames.empty());
    EXPECT_EQ(logged[2].VariableNames, (std::vector<std::string>{"{[GOAL_NAME]}"}));
    // The goal is stored as a term, so its text is looked up when the record is translated.
    EXPECT_EQ(logged[2].VariableValues.at(0).Term, "NAME_ADA");
}

TEST_F(EventManagerTest, ALoadedRunRebuildsTheWholeCurrentDayPage) {
    auto& manager = AddManager();
    ReportEvent event;
    event.SetCurrentPhase(Phase::REPORT);
    manager.DisplayTextContent(&event, Text("first"), false);
    manager.DisplayTextContent(&event, Text("second"), false);
    // Resets the counter in the middle of the day: the day ends with four records but a count of
    // 1, so a page built by the count would lack the earlier lines.
    manager.ResetCounter();
    manager.DisplayTextContent(&event, Text("third"), false);
    manager.DisplayChoiceContent();
    manager.SetDaysChoiceForStarlog(1, 0);
    const auto saved = manager.Serialize();
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // saved text begins.
    EXPECT_EQ(saved.rfind("{\"List\":[{\"PlayerChoice\":0,\"PlayerChoices\":[1],\"DayList\":[", 0), 0u)
        << saved;

    // Something must already be on the panel to prove that loading clears it before the page is
    // rebuilt.
    reportPanel.Shown = {"left over"};
    manager.Deserialize(saved);
    EXPECT_EQ(reportPanel.Cleared, 1);
    EXPECT_EQ(reportPanel.LoadedCalls, 1);
    EXPECT_EQ(reportPanel.Shown, (std::vector<std::string>{"first", "second", "third", "choice 1 of 4"}));
    EXPECT_EQ(manager.ReportLastDayCounter(), 1) << "a rebuilt page is not counted as new report";
    // Loading and saving again gives the same text, so rebuilding the page added no record and
    // left the counter alone.
    EXPECT_EQ(manager.Serialize(), saved);
}

TEST_F(EventManagerTest, OneManagerPerSceneWhichLeavesThePipelineAndServicesWithIt) {
    auto& manager = AddManager();
    AddManager("Duplicate");
    // The check waits for a step, so a removal put off until then has taken effect. The first
    // manager must remain the instance and the service.
    world.Step();
    EXPECT_EQ(QuelvarEventManager::Instance(), &manager);
    EXPECT_EQ(&EventManagerService::Get("test"), &manager);

    platform::Destroy(manager);
    world.Step();
    EXPECT_EQ(QuelvarEventManager::Instance(), nullptr);
    // Instance answers null once the manager is gone, whereas both Get calls throw.
    EXPECT_THROW(EventManagerService::Get("test"), platform::EngineException);
    EXPECT_THROW(QuelvarEventManager::Get("test"), platform::EngineException);
    RunNight(); // nothing of the manager is left on the pipeline
    EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "QuelvarEventManager"));

    auto& next = AddManager("Next");
    EXPECT_EQ(QuelvarEventManager::Instance(), &next);
    // The log is not cleared in this test, so this also covers the duplicate added at the start.
    EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "already"));
}

// Each step changes a day already saved; the next save must show it, byte for byte.
TEST_F(EventManagerTest, EverySaveIsTheWholeRecordAfterAnyDayChanges) {
    auto& manager = AddManager();
    ReportEvent event;
    event.SetCurrentPhase(Phase::REPORT);
    // The steps run in order on one manager, each building on the state left by those before it,
    // so reordering them changes what is tested.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"nothing logged", [] {}},
        {"day 1 shows a line", [&] { manager.DisplayTextContent(&event, Text("first"), false); }},
        {"day 1 shows another", [&] { manager.DisplayTextContent(&event, Text("second"), false); }},
        {"day 1's card", [&] { manager.SetDaysChoiceForStarlog(2, 0); }},
        {"day 1's card picked again", [&] { manager.SetDaysChoiceForStarlog(3, 0); }},
        {"the night of day 1", [&] { RunNight(); }},
        {"day 3 skips day 2",
         [&] {
             // Choices are logged on day 3 without any content for day 2, so the record has to
             // keep a place for the day between.
             currentDay = 3;
             manager.DisplayChoiceContent();
         }},
        {"day 1 changes again",
         [&] {
             // Goes back to an entry that has later ones behind it. The day stays 1 for the
             // remaining steps, so the next night records day 1's figures again.
             currentDay = 1;
             manager.DisplayTextContent(&event, Text("late"), false);
         }},
        {"the figures of day 1 again", [&] { RunNight(); }},
        {"the counter reset", [&] { manager.ResetCounter(); }},
        {"loaded from its own save", [&] { manager.Deserialize(manager.Serialize()); }},
        {"loaded, then day 1 changes",
         [&] { manager.DisplayTextContent(&event, Text("after load"), false); }},
        {"a new game's empty record", [&] { manager.Deserialize(R"({"List":[],"ReportCount":0})"); }},
        {"a new game's first line", [&] { manager.DisplayTextContent(&event, Text("new game"), false); }},
    };
    for (const auto& [what, step] : steps) {
        step();
        // Saving after each step matters: if the manager reused any text from an earlier save for
        // a day that has changed since, it would differ from the record written out in full.
        EXPECT_EQ(manager.Serialize(), WholeRecordText(manager)) << what;
    }
}

} // namespace
