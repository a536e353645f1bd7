/*
 * Checks the calendar's rules directly, without playing days: where an event lands, what a forced
 * one pushes back, how a deck is drawn and how a saved calendar is read. The fixture cleans the
 * scheduler to day 1, so an offset of n means day 1 + n in these tests. Scripted random values
 * replace the random source for the length of a scope, which makes a draw repeatable. Loading
 * takes two steps: Deserialize reads the text, and FinishLoad on the save event has to follow
 * before the loaded days are checked.
 */
#include "support/CampaignRun.h"

#include "core/save/SaveEvent.h"
#include "graph/events/SingleGraphEvents.h"
#include "graph/events/SurvivalEvent.h"
#include "platform/random/Random.h"
#include "platform/random/ScriptedRandom.h"
#include "support/TempFolder.h"
#include "survival/crew/Character.h"
#include "survival/decks/ActiveDecksListenerList.h"
#include "survival/decks/Deck.h"
#include "survival/scheduler/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace quelvar;
using namespace quelvar::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The campaign's calendar on its own, cleaned to day 1 with no event yet.
class SchedulerTest : public ::testing::Test {
protected:
    SchedulerTest() : run(folder.Path()) { Calendar().Clean(); }

    Scheduler& Calendar() { return run.Get<Scheduler>("scheduler"); }
    SurvivalEvent& Event(const char* guid) { return run.Get<SurvivalEvent>(guid); }

    // Returns null when the calendar holds no such day, since days without anything scheduled need
    // not exist. The pointer refers to the calendar's own object.
    const ScheduledDay* DayNumbered(int day) {
        for (const auto* scheduled : Calendar().Days())
            if (scheduled->Day() == day) return scheduled;
        return nullptr;
    }

    std::vector<std::string> EntriesOf(int day) {
        // An empty result covers both a day that does not exist and one without survival events.
        std::vector<std::string> names;
        if (const auto* scheduled = DayNumbered(day))
            for (const auto& entry : scheduled->SurvivalEvents())
                names.push_back(entry.Event->Guid());
        return names;
    }

    // Declared before run, because members are initialised in this order and run is built from the
    // folder's path.
    TempFolder folder;
    CampaignRun run;
};

// Both fields are offsets from the current day, not day numbers.
struct ProbeCase {
    std::vector<int> occupied;
    int expected;
};

TEST_F(SchedulerTest, ThePlacementProbesTheStartUpToMaxThenDownToMinThenBeyond) {
    // min 1, max 3, start 2: offsets 2, 3, 1, 4, 5.
    const std::vector<ProbeCase> cases = {{{}, 2},        {{2}, 3},          {{2, 3}, 1},
                                          {{1, 2, 3}, 4}, {{1, 2, 3, 4}, 5}, {{1, 3}, 2}};
    // For {2, 3} the probes find offsets 2 and 3 taken, turn down to 1 and put ev_visit on day 2.
    // For {1, 2, 3} the whole range is full, so they go on past the maximum to 4, which is day 5.
    for (const auto& [occupied, expected] : cases) {
        // Clears the days filled by the case before.
        Calendar().Clean();
        for (int offset : occupied)
            Calendar().AddAdditionalEventToSpecificDay(Event("ev_day"), offset);
        // The form's own draw, then the placement's start.
        platform::ScriptedRandom random{2, 2};
        // Installed after the days are filled, so both scripted values are left for the call
        // below, and removed at the end of each round.
        platform::ScopedRandomSource source(random);
        Calendar().ScheduleEvent(Event("ev_visit"), 1, 3, {}, {}, false, false);
        EXPECT_THAT(EntriesOf(1 + expected), ::testing::Contains("ev_visit"))
            << ::testing::PrintToString(occupied);
    }
}

TEST_F(SchedulerTest, AForcedPlacementPushesTheConsecutiveDaysBackWithTheirFlagsAndCrew) {
    auto& ada = run.Get<Character>("char_ada");
    // The flags are opposite on the two days: this one ignores conditions and the next is forced.
    // A push that mixed them up or dropped them would show.
    Calendar().AddEventToSpecificDay({&Event("ev_visit"), {{"Guest", &ada}}, {}}, 1, false, true);
    Calendar().AddEventToSpecificDay({&Event("ev_storm"), {}, {}}, 2, true, false);
    Calendar().AddAdditionalEventToSpecificDay(Event("ev_day"), 5);
    // Minimum and maximum are both 1, which leaves day 2 as the only target. Its event moves to
    // day 3, and that day's event to day 4.
    Calendar().ScheduleEvent(Event("ev_day"), 1, 1, {}, {}, true, false);

    EXPECT_THAT(EntriesOf(2), ElementsAre("ev_day"));
    EXPECT_TRUE(DayNumbered(2)->ForceSchedule());
    EXPECT_THAT(EntriesOf(3), ElementsAre("ev_visit"));
    EXPECT_TRUE(DayNumbered(3)->IgnoreCondition());
    EXPECT_FALSE(DayNumbered(3)->ForceSchedule());
    ASSERT_EQ(DayNumbered(3)->SurvivalEvents().front().Characters.size(), 1u);
    EXPECT_EQ(DayNumbered(3)->SurvivalEvents().front().Characters.front().Character, &ada);
    // The walk ends at the gap after day 3: a new day 4 takes its event; day 6 stays.
    EXPECT_THAT(EntriesOf(4), ElementsAre("ev_storm"));
    EXPECT_TRUE(DayNumbered(4)->ForceSchedule());
    // Day 5 is free, so the push has no reason to reach this far.
    EXPECT_THAT(EntriesOf(6), ElementsAre("ev_day"));
}

// The blocking event comes from the scheduler's asset file; one without it only logs.
TEST_F(SchedulerTest, TheAuthoredBlockingEventIsScheduledForTheNextDay) {
    TempFolder authored;
    const std::string common = R"("_activeDecksListener": "active_decks", "_survivalData": "survival_data",
        "_endOfDay": "pipeline")";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before LoadFolder reads it.
    std::ofstream(authored / "schedulers.json")
        << R"([{"type": "Scheduler", "guid": "scheduler_blocking", "name": "Blocking", "_blockingEvent": "ev_storm", )"
        << common << R"(}, {"type": "Scheduler", "guid": "scheduler_plain", "name": "Plain", )" << common
        << "}]";
    run.database.LoadFolder(authored.Path());
    ASSERT_TRUE(run.database.Errors().empty()) << run.database.Errors().front();

    auto& blocking = run.Get<Scheduler>("scheduler_blocking");
    // Brings the newly loaded scheduler to day 1, so its next day is day 2.
    blocking.Clean();
    blocking.ScheduleBlockingEventOnNextDay();
    std::vector<std::string> next;
    // Walked by hand, because the fixture's helpers read the campaign's own scheduler and not this
    // one.
    for (const auto* day : blocking.Days())
        if (day->Day() == 2)
            for (const auto& entry : day->SurvivalEvents())
                next.push_back(entry.Event->Guid());
    EXPECT_THAT(next, ElementsAre("ev_storm"));

    auto& plain = run.Get<Scheduler>("scheduler_plain");
    plain.Clean();
    plain.ScheduleBlockingEventOnNextDay();
    // Having no days at all is accepted as well, and testing for that first keeps front() off an
    // empty list.
    EXPECT_TRUE(plain.Days().empty() || plain.Days().front()->SurvivalEvents().empty());
}

TEST_F(SchedulerTest, AForcedPlacementPassesOverTheBlockingEventsDay) {
    Calendar().SetBlockingEvent(&Event("ev_storm"));
    Calendar().AddEventToSpecificDay({&Event("ev_storm"), {}, {}}, 1, true, false);
    // A forced event would normally take day 2 and push its event back. The blocking event keeps
    // its day, so the visit goes to day 3 and a warning is logged.
    Calendar().ScheduleEvent(Event("ev_visit"), true);
    EXPECT_THAT(EntriesOf(2), ElementsAre("ev_storm"));
    EXPECT_THAT(EntriesOf(3), ElementsAre("ev_visit"));
    EXPECT_TRUE(run.log.Contains(platform::LogLevel::Warning, "DESIGN WARNING"));
}

TEST_F(SchedulerTest, ThePlacementGivesUpAfterOneHundredAndOneProbes) {
    // Offsets 1 to 101 are taken: the probes visit exactly those.
    for (int offset = 1; offset <= 101; ++offset)
        Calendar().AddAdditionalEventToSpecificDay(Event("ev_day"), offset);
    // EXPECT_THROW looks at the type alone, so the inner catch compares the message and throws the
    // exception on for it.
    EXPECT_THROW(
        {
            try {
                Calendar().ScheduleEvent(Event("ev_visit"), false);
            } catch (const platform::EngineException& error) {
                EXPECT_STREQ(error.what(),
                             "Critical failure: Cannot schedule day - max limit number of loop achieved");
                throw;
            }
        },
        platform::EngineException);
    // Frees the offset that the last permitted probe visits. The placement then succeeds on day 1
    // + 101 = 102, which shows that probe 101 still counts.
    Calendar().RemoveAdditionalEventFromSpecificDay(Event("ev_day"), 101);
    Calendar().ScheduleEvent(Event("ev_visit"), false);
    EXPECT_THAT(EntriesOf(102), ElementsAre("ev_visit"));
}

TEST_F(SchedulerTest, AReportEventScheduledTwiceOnADayIsListedOnce) {
    auto& job = run.Get<ReportEvent>("ev_job");
    // Minimum and maximum are both 2, so both calls aim at day 3.
    Calendar().ScheduleEvent(job, 2, 2, false);
    Calendar().ScheduleEvent(job, 2, 2, false);
    ASSERT_NE(DayNumbered(3), nullptr);
    EXPECT_EQ(DayNumbered(3)->ReportEvents().size(), 1u);
    EXPECT_TRUE(Calendar().IsReportEventScheduled(job, false));
    EXPECT_TRUE(Calendar().IsReportEventScheduledOnSpecificDay(job, 3));
    // Takes the offset 2, whereas the query above takes the day number 3; both mean the same day.
    Calendar().DescheduleReportEvent(job, 2);
    EXPECT_FALSE(Calendar().IsReportEventScheduled(job, true));
}

TEST_F(SchedulerTest, TheDeckDrawFollowsTheRunningTotalsUpToOneIncluded) {
    auto& decks = run.Get<ActiveDecksListenerList>("active_decks");
    auto& main = run.Get<Deck>("deck_main");
    auto& side = run.Get<Deck>("deck_side");
    // Registered after deck_main, so the running totals begin with the main deck's share.
    decks.RegisterDeckInListenerList(main);
    decks.RegisterDeckInListenerList(side);
    // Weights 1 and 3: totals 0.25 and 1; two candidates are not shuffled.
    const std::vector<std::pair<double, const Deck*>> cases = {
        {0.0, &main}, {0.2, &main}, {0.25, &side}, {0.9999, &side}, {1.0, &side}};
    // The weights add up to 4, so the main deck ends at 1/4 = 0.25. The value 0.2 lies below that
    // and picks it, while 0.25 itself already belongs to the side deck. The value 1.0 must still
    // find the last deck, so the final total includes its end.
    for (const auto& [r, expected] : cases) {
        // One scripted value is enough, as the draw uses no shuffle for two candidates.
        platform::ScriptedRandom random{r};
        platform::ScopedRandomSource source(random);
        EXPECT_EQ(Calendar().DrawDeck(), expected) << "r = " << r;
    }
}

// No deck is registered here, so the draw has nothing to choose from and throws instead of
// returning null.
TEST_F(SchedulerTest, WithoutCandidatesTheDeckDrawFails) {
    EXPECT_THROW(
        {
            try {
                Calendar().DrawDeck();
            } catch (const platform::EngineException& error) {
                EXPECT_STREQ(error.what(), "No deck was drawn in DrawDeck in Scheduler! Critical error");
                throw;
            }
        },
        platform::EngineException);
}

TEST_F(SchedulerTest, ANegativeSkipChangesNothing) {
    // The refusal is logged and not thrown, and the number of days to skip stays at 0.
    Calendar().SkipDays(-1);
    EXPECT_TRUE(
        run.log.Contains(platform::LogLevel::Error,
                         "Error from Scheduler: the number of days to skip cannot be lower than 0!!"));
    EXPECT_EQ(Calendar().DaysToSkip(), 0);
}

TEST_F(SchedulerTest, ADayOfTheOlderSaveFormatGetsItsSingleSurvivalEvent) {
    auto& save = run.Get<SaveEvent>("save_run");
    save.SetLoadedData("{scheduler:{}}");
    // The older form has its event in the single SurvivalEvent field and leaves the SurvivalEvents
    // list empty. Loading moves it into the list with its guest.
    Calendar().Deserialize(
        R"({"CurrentDayNumber":5,"Days":[{"Day":5,"ForceSchedule":true,"IgnoreCondition":false,)"
        R"("SurvivalEvent":{"EventName":"ev_storm","CharacterParameter":[{"Name":"Guest","ObjectID":"char_bo"}],)"
        R"("ItemParameter":[]},"SurvivalEvents":[],"ExpeditionEvent":[],"ReportEvent":[],"SystemEvent":[]}]})");
    save.FinishLoad();
    EXPECT_TRUE(
        run.log.Contains(platform::LogLevel::Info, "Adding survival event from previous save system"));
    ASSERT_NE(Calendar().CurrentScheduledDay(), nullptr);
    EXPECT_EQ(Calendar().CurrentScheduledDay()->Day(), 5);
    EXPECT_THAT(EntriesOf(5), ElementsAre("ev_storm"));
    EXPECT_EQ(Calendar().CurrentScheduledDay()->SurvivalEvents().front().Characters.front().Character,
              &run.Get<Character>("char_bo"));
    // And it writes the current form back, the legacy entry empty.
    EXPECT_THAT(
        Calendar().Serialize(),
        ::testing::HasSubstr(R"("SurvivalEvent":{"EventName":"","CharacterParameter":[],"ItemParameter":[]},)"
                             R"("SurvivalEvents":[{"EventName":"ev_storm")"));
}

TEST_F(SchedulerTest, ADayOutOfRangeLeavesTheCalendarAsItWasAndAnUnknownEventCostsOnlyItsEntry) {
    // Offset 0 is the current day, so day 1 holds an event whose survival can be checked after
    // each refused text.
    Calendar().AddAdditionalEventToSpecificDay(Event("ev_day"), 0);
    auto& save = run.Get<SaveEvent>("save_run");
    save.SetLoadedData("{scheduler:{}}");
    // One value below the range, one above it and the largest 32-bit integer, at which adding one
    // day would overflow.
    for (const char* day : {"0", "10001", "2147483647"}) {
        // The day in the list is valid, so the refusal comes from the current day number alone.
        EXPECT_ANY_THROW(Calendar().Deserialize(std::string(R"({"CurrentDayNumber":)") + day +
                                                R"(,"Days":[{"Day":2,"SurvivalEvents":[]}]})"))
            << day;
        EXPECT_EQ(Calendar().CurrentDay(), 1) << day;
        EXPECT_THAT(EntriesOf(1), ElementsAre("ev_day")) << day;
    }
    // The reverse case: the current day number is valid and the listed day is out of range.
    EXPECT_ANY_THROW(Calendar().Deserialize(R"({"CurrentDayNumber":2,"Days":[{"Day":10001}]})"));

    // An unknown event name is milder than a bad day: its entry is dropped with a warning, and
    // ev_day after it in the same list is still loaded.
    Calendar().Deserialize(
        R"({"CurrentDayNumber":2,"Days":[{"Day":2,"SurvivalEvents":[{"EventName":"ev_gone"},{"EventName":"ev_day"}]}]})");
    save.FinishLoad();
    EXPECT_EQ(Calendar().CurrentDay(), 2);
    EXPECT_THAT(EntriesOf(2), ElementsAre("ev_day"));
    EXPECT_TRUE(run.log.Contains(platform::LogLevel::Warning, "There is no ev_gone in dictionary"));
}

} // namespace
