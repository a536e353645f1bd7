// The watch-log deck of the game's content played from the menu: the captain's log reads the
// run's journal, the beacon's answer schedules a follow-up that a later answer calls off, and
// the gossip on the band draws tomorrow's rumour from a deck of its own. Also the rescue's
// place among the lifetime endings.
#include "support/CampaignRun.h"
#include "support/FirstDay.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"

#include "graph/events/SingleGraphEvents.h"
#include "graph/events/SurvivalEvent.h"
#include "outcomes/endgame/EndGameData.h"
#include "outcomes/stats/GlobalStats.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/random/Random.h"
#include "platform/scene/Find.h"
#include "station/cards/ChoiceCardsController.h"
#include "station/event/EventView.h"
#include "survival/crew/CharacterList.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/items/ItemList.h"
#include "survival/items/PlayerResources.h"
#include "survival/scheduler/ScheduledDay.h"
#include "survival/scheduler/Scheduler.h"
#include "survival/scheduler/SchedulerManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::testing;
using ::testing::Contains;
using ::testing::Not;

namespace {

// Seeded before the run is made, so that its set-up draws the same from run to run.
struct SeededRandom {
    explicit SeededRandom(int seed) { platform::Random::Seed(seed); }
};

class ContentLogbookEvents : public ::testing::Test {
protected:
    ContentLogbookEvents()
        : seeded(TestSeed(SEED)), run(folder.Path(), GameContent(), CampaignRun::WITH_MENU),
          pilot(run, {&run.Get<SurvivalData>("survival_data"), &run.Get<CharacterList>("crew_list"),
                      &run.Get<ItemList>("item_list")}) {
        StartWithFirstDay(run, [this] { pilot.StartSurvivalFromMenu(); });
    }

    int Today() const { return run.Get<SurvivalData>("survival_data").CurrentDay; }

    void ForceTomorrow(const std::string& guid) {
        run.Get<Scheduler>("scheduler").ScheduleEvent(run.Get<SurvivalEvent>(guid), true);
    }

    // The journal, then the card of the asked answer (the first enabled card when the day's
    // event has none), then the night.
    void PlayDayAnswering(bool yes) {
        pilot.TapProp("StarlogComputer");
        pilot.TapWidget("StarlogWindow", "Close");
        pilot.TapProp("EventComputer");
        auto& cards = platform::FindFirst<EventView>()->Cards();
        const auto wanted = yes ? EPlayerChoice::YES : EPlayerChoice::NO;
        int32_t picked = -1;
        for (int32_t position = 0; position < ChoiceCardsController::CARD_COUNT && picked < 0; ++position)
            if (cards.Card(position).Enabled() && cards.Card(position).GetChoiceType() == wanted)
                picked = position;
        if (picked < 0)
            for (int32_t position = 0; position < ChoiceCardsController::CARD_COUNT && picked < 0; ++position)
                if (cards.Card(position).Enabled()) picked = position;
        if (picked >= 0) pilot.TapWidget("EventWindow", "Card" + std::to_string(picked));
        pilot.TapWidget("EventWindow", "Accept");
        pilot.EndDay();
    }

    // Every text the day showed, in the event window and in the night's report, as it read.
    std::vector<std::string> DayTexts(int day) const {
        std::vector<std::string> texts;
        const auto& lists = QuelvarEventManager::Instance()->DayEventContentLists();
        if (day < 1 || static_cast<size_t>(day) > lists.size()) return texts;
        for (const auto& record : lists[static_cast<size_t>(day - 1)].EventContentList())
            if (record.ContentType == EEventContentType::TEXT ||
                record.ContentType == EEventContentType::TOP_TEXT)
                texts.push_back(record.ShownText());
        return texts;
    }

    int Resource(const std::string& id) {
        return run.Get<PlayerResources>("player_resources").GetGameResourceById(id)->Amount;
    }

    static StatsManager& Journal() { return *StatsManager::Instance(); }

    static constexpr int SEED = 5;

    SeededRandom seeded;
    TempFolder folder;
    CampaignRun run;
    SurvivalAutopilot pilot;
};

template <typename Entries, typename Keep> int CountOf(const Entries& entries, Keep keep) {
    int count = 0;
    for (size_t i = 0; i < entries.Count(); ++i)
        if (keep(entries[i])) ++count;
    return count;
}

// A journal with more fever and yes answers than the first days make, and three attribute tests.
void WriteJournalFixture(StatsManager& journal) {
    for (const bool gained : {true, false, true, false, true}) {
        CharacterStatusChangeStatsEntry entry;
        entry.CharacterId = "char_tobin";
        entry.StatusGained = gained;
        entry.ChangedStatusId = "status_fever";
        journal.AddCharacterStatusChangeStatsEntry(entry);
    }
    for (const auto& [attribute, passed] : std::vector<std::pair<std::string, bool>>{
             {"attribute_wits", true}, {"attribute_strength", true}, {"attribute_wits", false}}) {
        TestStatsEntry entry;
        entry.TestedAttributeId = attribute;
        entry.IsPassed = passed;
        journal.AddTestStatsEntry(entry);
    }
    for (const bool yes : {true, true, true, true, false}) {
        YesNoDecisionStatsEntry entry;
        entry.YesDecision = yes;
        journal.AddYesNoDecisionStatsEntry(entry);
    }
}

} // namespace

// Two logs a day apart: the first reads the journal's counts, the second, after a "no" to the
// first, finds no new yes; the fever and test lines follow the counts of the fixture.
TEST_F(ContentLogbookEvents, TheCaptainsLogReadsTheJournal) {
    WriteJournalFixture(Journal());
    ForceTomorrow("event_weekly_log");
    PlayDayAnswering(true);
    ASSERT_EQ(run.TodaysEvent(), "event_weekly_log");

    const auto& answers = Journal().YesNoDecisionStatsEntries();
    const auto yes =
        static_cast<int>(std::ranges::count_if(answers, [](const auto& e) { return e.YesDecision; }));
    const auto no = static_cast<int>(answers.size()) - yes;
    ASSERT_GE(yes, 4);
    const auto fever = [this](bool gained) {
        return CountOf(*Journal().StatusChangeList(), [gained](const CharacterStatusChangeStatsEntry& e) {
            return e.ChangedStatusId == "status_fever" && e.StatusGained == gained;
        });
    };
    ASSERT_GE(fever(true), 3) << "the fixture's bouts take the many-bouts line";
    const auto& testList = *Journal().TestList();
    const auto tests = static_cast<int>(testList.Count());
    const auto passed = CountOf(testList, [](const TestStatsEntry& e) { return e.IsPassed; });
    const auto witsPassed = CountOf(testList, [](const TestStatsEntry& e) {
        return e.IsPassed && e.TestedAttributeId == "attribute_wits";
    });
    ASSERT_GE(tests, 3);
    const auto day = Today();
    const auto first = DayTexts(day);
    EXPECT_THAT(first, Contains("Captain's log, day " + std::to_string(day)));
    EXPECT_THAT(first, Contains("Answers given so far: " + std::to_string(yes) + " yes, " +
                                std::to_string(no) + " no."));
    EXPECT_THAT(first, Contains("Fever has come aboard " + std::to_string(fever(true)) + " times. It broke " +
                                std::to_string(fever(false)) + " times."));
    EXPECT_THAT(first, Contains("Put to the test " + std::to_string(tests) + " times, passed " +
                                std::to_string(passed) + ". Wits carried " + std::to_string(witsPassed) +
                                " of the passes."));
    EXPECT_THAT(first, Contains("Read the entry out at supper?"));

    ForceTomorrow("event_weekly_log");
    PlayDayAnswering(false);
    ASSERT_EQ(run.TodaysEvent(), "event_weekly_log");
    const auto second = DayTexts(Today());
    EXPECT_THAT(second, Contains("The log goes back in the drawer.")) << "the night after the no";
    EXPECT_THAT(second, Contains("Not one yes since the last entry. The crew has taken up shrugging."));
    EXPECT_THAT(second, Not(Contains(::testing::StartsWith("Answers given so far"))));
}

// With nothing in the journal the log says so instead of printing zeros.
TEST_F(ContentLogbookEvents, AnEmptyJournalGivesTheNothingYetLines) {
    Journal().ResetData();
    ForceTomorrow("event_weekly_log");
    PlayDayAnswering(false);
    ASSERT_EQ(run.TodaysEvent(), "event_weekly_log");
    ASSERT_EQ(Journal().TestList()->Count(), 0u);
    const auto texts = DayTexts(Today());
    EXPECT_THAT(texts, Contains("Nobody has been put to the test yet. The line for it stays blank."));
    const bool anyFever =
        CountOf(*Journal().StatusChangeList(), [](const CharacterStatusChangeStatsEntry& e) {
            return e.ChangedStatusId == "status_fever";
        }) > 0;
    if (!anyFever) {
        EXPECT_THAT(texts, Contains("No fever aboard yet. Knock on the hull."));
    }
}

struct DoubtsCase {
    bool CallOff;
    bool PingTonight;
    bool TugTomorrow;
};

class ContentBeaconEvents : public ContentLogbookEvents, public ::testing::WithParamInterface<DoubtsCase> {};

// A yes to the beacon brings second thoughts tomorrow and the tug the day after; a yes to the
// second thoughts calls off both the tug and that night's ping.
TEST_P(ContentBeaconEvents, TheSecondThoughtsDecideWhetherTheTugComes) {
    const auto& row = GetParam();
    ForceTomorrow("event_beacon");
    PlayDayAnswering(true);
    ASSERT_EQ(run.TodaysEvent(), "event_beacon");
    PlayDayAnswering(true);
    EXPECT_THAT(DayTexts(Today()),
                Contains("You send the station's call sign. The tug answers with a single blip."));
    ASSERT_EQ(run.TodaysEvent(), "event_beacon_doubts");
    const auto doubtsDay = Today();
    const auto doubts = DayTexts(doubtsDay);
    EXPECT_THAT(doubts, Contains("Its reply is due on the band tonight."));
    EXPECT_THAT(doubts, Contains("The tug is due tomorrow."));

    PlayDayAnswering(row.CallOff);
    const auto ping = std::string("All night the tug's reply pings on the band, closer each hour.");
    EXPECT_EQ(std::ranges::count(DayTexts(doubtsDay + 1), ping), row.PingTonight ? 1 : 0)
        << "the night's report";
    EXPECT_EQ(run.TodaysEvent() == "event_beacon_tug", row.TugTomorrow) << run.TodaysEvent();
    if (!row.TugTomorrow) return;
    const int power = Resource("resource_power");
    const int chemicals = Resource("resource_chemical");
    ASSERT_GE(power, 2);
    PlayDayAnswering(true);
    EXPECT_EQ(Resource("resource_power"), power - 2);
    EXPECT_EQ(Resource("resource_chemical"), chemicals + 3);
}

INSTANTIATE_TEST_SUITE_P(Answers, ContentBeaconEvents,
                         ::testing::Values(DoubtsCase{false, true, true}, DoubtsCase{true, false, false}));

// A yes to the gossip spends a cell and puts one of the rumours on tomorrow; a no leaves
// tomorrow to the decks.
TEST_F(ContentLogbookEvents, TheGossipDrawsTomorrowsRumour) {
    const std::vector<std::string> rumours{"event_rumour_ghost_ship", "event_rumour_rations"};
    ForceTomorrow("event_radio_gossip");
    PlayDayAnswering(true);
    ASSERT_EQ(run.TodaysEvent(), "event_radio_gossip");
    const int power = Resource("resource_power");
    PlayDayAnswering(true);
    EXPECT_EQ(Resource("resource_power"), power - 1);
    EXPECT_THAT(rumours, Contains(run.TodaysEvent()));

    ForceTomorrow("event_radio_gossip");
    PlayDayAnswering(false);
    ASSERT_EQ(run.TodaysEvent(), "event_radio_gossip");
    PlayDayAnswering(false);
    EXPECT_THAT(rumours, Not(Contains(run.TodaysEvent())));
}

// Answering the distress call and then its reply ends the run in a rescue, and the lifetime
// record of the endings met in space keeps it.
TEST_F(ContentLogbookEvents, TheRescueIsRecordedAmongTheSpaceEndings) {
    auto& lifetime = run.Get<GlobalStats>("global_stats");
    const int before = lifetime.GetData(GlobalStats::SPACE_ENDINGS);
    ForceTomorrow("event_distress_call");
    PlayDayAnswering(true);
    ASSERT_EQ(run.TodaysEvent(), "event_distress_call");
    PlayDayAnswering(true);
    for (int day = 0; day < 4 && run.TodaysEvent() != "event_distress_reply"; ++day) {
        NameTomorrow(run);
        PlayDayAnswering(false);
    }
    ASSERT_EQ(run.TodaysEvent(), "event_distress_reply");
    PlayDayAnswering(true);
    ASSERT_TRUE(run.Get<EndGameData>("end_game_data").ShouldEndGame()) << "the rescue ends the run";
    EXPECT_EQ(lifetime.GetData(GlobalStats::SPACE_ENDINGS), before + 1);
}

// A yes to the pledge puts its reckoning on day 5 and a yes to the gossip a rumour beside it:
// day 5 plays each of its two events on one night, and day 6 comes, counted once.
TEST_F(ContentLogbookEvents, TheReckoningAndARumourShareADayAndTheDayMovesOn) {
    const auto survived = [this] {
        return run.Get<GlobalStats>("global_stats").GetData(GlobalStats::SURVIVED_DAYS);
    };
    ForceTomorrow("event_recycler_pledge");
    PlayDayAnswering(true);
    ASSERT_EQ(run.TodaysEvent(), "event_recycler_pledge");
    NameTomorrow(run);
    PlayDayAnswering(true);
    ForceTomorrow("event_radio_gossip");
    PlayDayAnswering(true);
    ASSERT_EQ(run.TodaysEvent(), "event_radio_gossip");
    PlayDayAnswering(true);
    ASSERT_EQ(Today(), 5);
    ASSERT_EQ(run.Get<Scheduler>("scheduler").CurrentScheduledDay()->GetSurvivalEventsCount(), 2);

    const auto before = survived();
    std::vector<std::string> played{run.TodaysEvent()};
    PlayDayAnswering(true);
    EXPECT_EQ(Today(), 5);
    played.push_back(run.TodaysEvent());
    PlayDayAnswering(true);
    EXPECT_EQ(Today(), 6);
    EXPECT_EQ(survived(), before + 1);
    EXPECT_THAT(played, Contains("event_recycler_reckoning"));
    EXPECT_NE(played[0], played[1]) << "each of the day's events plays once";
}
