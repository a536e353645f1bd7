/*
 * Campaign tests that plan a trip, let nights pass and compare what comes back. Plan fills the
 * bay's plan, Run().EndDay() plays one night that sends it, and further nights bring it home; the
 * effects are then read from the manager, the items, the event counters and the statistics. One
 * test replaces the random source to pin down the length draw, and the later ones follow the
 * landing and the switch between planet decks. StartOnPlanet or StartNewGame has to come before
 * planning or counting, because the destinations depend on the current planet.
 */
#include "survival/expeditions/ExpeditionFixture.h"

#include "graph/events/ExpeditionEvent.h"
#include "outcomes/stats/GlobalStats.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/random/Random.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/scheduler/SchedulerManager.h"

#include <gmock/gmock.h>

#include <utility>

using namespace quelvar;
using namespace quelvar::testing;
using ::testing::ElementsAre;

namespace {

class ExpeditionManagerTest : public ExpeditionCampaignTest {
protected:
    int Night() { return Run().Get<SurvivalData>("survival_data").CurrentDay; }
};

// Answers every integer draw at one end of its range and keeps what was asked.
class EndOfRangeSource final : public platform::IRandomSource {
public:
    // The choice is fixed for the life of the source, so a test needs one source for each end.
    explicit EndOfRangeSource(bool upper) : _upper(upper) {}
    void Seed(int) override {}
    int Range(int min, int maxExclusive) override {
        Asked.emplace_back(min, maxExclusive);
        // The upper bound is exclusive, so the highest answer is one below it: Range(2, 5) gives
        // 4, or 2 at the low end.
        return _upper ? maxExclusive - 1 : min;
    }
    float Range(float min, float) override { return min; }
    float Value() override { return 0; }
    std::vector<std::pair<int, int>> Asked;

private:
    bool _upper;
};

TEST_F(ExpeditionManagerTest, ATripEndsLNightsAfterItsSendingNightAndBringsBackWhatStillCounts) {
    enum class Way { Nothing, SkipTwoDays, KnifeTakenOff };
    // Length counts the nights ended after the sending night. With a skip it is smaller than the
    // trip's own length: 3 nights less the 2 skipped leaves 1.
    const struct {
        const char* Name;
        const char* Destination;
        const char* Counters; // of its event
        int NightsBefore;     // ended before planning
        int Length;
        Way OnTheWay; // the day after the sending night
        bool Missing;
        bool KnifeBack;
        float SoupAfter; // from 2.5, the maximum 10
    } cases[] = {
        {"length 0: out and back in the sending night", "dest_pit", "ev_trip_now", 0, 0, Way::Nothing, false,
         true, 2.5f},
        {"length 3 sent in night 5 ends in night 8", "dest_cave", "ev_trip", 3, 3, Way::Nothing, false, true,
         2.5f},
        {"a skip of 2 the next day ends a length-3 trip the night after", "dest_cave", "ev_trip", 0, 1,
         Way::SkipTwoDays, false, true, 2.5f},
        {"a knife taken off the expedition stays lost", "dest_cave", "ev_trip", 0, 3, Way::KnifeTakenOff,
         false, false, 2.5f},
        {"a member left critical while the return is evaluated goes missing", "dest_lake", "ev_trip_lost", 0,
         1, Way::Nothing, true, false, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        StartOnPlanet();
        // Three earlier nights plus the sending one leave CurrentDay at 5, which is checked
        // further down.
        for (int night = 0; night < c.NightsBefore; ++night)
            Run().EndDay();
        // Set to a value of its own so that the check after the return can tell a knife that came
        // back unchanged from one reset on the way.
        Knife().SetDurability(2);
        Plan(c.Destination, Bo(), {&Knife(), &Soup()});
        const std::string starts = std::string(c.Counters) + "_starts";
        const std::string ends = std::string(c.Counters) + "_ends";

        Run().EndDay();
        const int sent = Night();
        EXPECT_EQ(Counter(starts.c_str()), 1) << "the start graph ran in the sending night";
        EXPECT_FALSE(Bay().RuntimeData().IsPlanned);
        EXPECT_TRUE(Knife().IsLockable()) << "the plan's reservation is released";
        // A trip of length 0 is already back at this point, so the checks on the absence apply
        // only to longer ones.
        if (c.Length > 0) {
            EXPECT_TRUE(Manager().IsExpeditionOngoing());
            EXPECT_TRUE(Away(Bo()));
            EXPECT_FALSE(Suit().IsAvailable());
            EXPECT_FALSE(Knife().RuntimeData().IsAvailable());
            // Sending takes one unit of soup, 2.5 - 1 = 1.5. A return gives it back, also when the
            // knife was taken off; with a missing member it stays at 1.5.
            EXPECT_FLOAT_EQ(Soup().RuntimeData().Amount(), 1.5f);
            EXPECT_EQ(Counter(ends.c_str()), 0);
        }
        // The skip or the removal has to happen while the trip is out, hence after the sending
        // night and before the next one.
        if (c.OnTheWay == Way::SkipTwoDays) SchedulerManager::Instance()->SkipDays(2);
        if (c.OnTheWay == Way::KnifeTakenOff) Manager().RemoveExpeditionItem(Knife());
        int nightsAfter = 0; // the calendar's numbers jump with a skip
        // The limit of 10 turns a trip that never ends into a failed comparison below instead of
        // an endless loop.
        for (; Manager().IsExpeditionOngoing() && nightsAfter < 10; ++nightsAfter)
            Run().EndDay();

        EXPECT_EQ(nightsAfter, c.Length) << "sent in night " << sent;
        if (c.NightsBefore == 3) {
            EXPECT_EQ(sent, 5);
        }
        EXPECT_EQ(Counter(ends.c_str()), 1);
        EXPECT_FALSE(Away(Bo())) << "the away status goes in both cases";
        EXPECT_EQ(Missing(Bo()), c.Missing);
        EXPECT_TRUE(Suit().IsAvailable());
        EXPECT_EQ(Knife().RuntimeData().IsAvailable(), c.KnifeBack);
        if (c.KnifeBack) {
            EXPECT_EQ(Knife().Durability(), 2) << "back as it left";
        }
        EXPECT_FALSE(Knife().RuntimeData().IsOnExpedition());
        EXPECT_FLOAT_EQ(Soup().RuntimeData().Amount(), c.SoupAfter);
        EXPECT_TRUE(Destination(c.Destination).Visited());
        EXPECT_EQ(Manager().GetExpeditionCharacter(), &Bo()) << "kept after the return";
        EXPECT_TRUE(Manager().GetExpeditionItems().empty()) << "emptied at the night's reset";

        const auto& entries = StatsManager::Instance()->ExpeditionStatsEntries();
        // Fatal on failure, because the lines below index entries[0]. A lost member still leaves
        // an entry, only marked as unsuccessful.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].IsSuccessful, !c.Missing);
        EXPECT_EQ(entries[0].DestinationId, Destination(c.Destination).StaticId());
        EXPECT_EQ(entries[0].CharacterId, "char_bo");
        EXPECT_THAT(entries[0].IdsOfItemsTaken, ElementsAre("item_knife", "item_soup"));
    }
}

TEST_F(ExpeditionManagerTest, TheLengthIsDrawnFromTheMinimumToTheMaximumBothIncluded) {
    StartOnPlanet();
    // Both bounds are set before sending, since the length is drawn while the expedition is sent
    // and not while it is planned.
    Run().Get<GlobalIntVariable>("ev_trip_min").Value = 2;
    Run().Get<GlobalIntVariable>("ev_trip_max").Value = 4;
    auto* event = Destination("dest_cave").Event();
    for (const bool upper : {false, true}) {
        SCOPED_TRACE(upper ? "the highest draw" : "the lowest draw");
        Plan("dest_cave", Bo(), {});
        // A new source in each pass starts with an empty Asked, so the check sees the draws of
        // that pass alone.
        EndOfRangeSource source(upper);
        {
            // The inner block limits the scripted source to the sending call; planning and
            // revoking draw from the usual one.
            platform::ScopedRandomSource scripted(source);
            Manager().SendExpeditionIfPlannedAndResetView();
        }
        // The inclusive maximum 4 is passed as the exclusive bound 5. A single pair also shows
        // that sending makes no other integer draw.
        EXPECT_THAT(source.Asked, ElementsAre(std::pair{2, 5}));
        EXPECT_EQ(event->ExpeditionLength(), upper ? 4 : 2);
        // The next pass plans the same destination and member again, so the trip just sent is
        // called off first.
        Manager().ForceRevokeExpedition();
    }
}

TEST_F(ExpeditionManagerTest, ASuccessfulReturnListsTheDestinationUnderItsPlanet) {
    StartOnPlanet();
    Plan("dest_pit", Bo(), {});
    // One night is enough, because the trip to the pit has length 0 and returns in the night that
    // sends it.
    Run().EndDay();
    EXPECT_FALSE(Manager().IsExpeditionOngoing());
    EXPECT_EQ(Run().Get<GlobalStats>("global_stats").GetData("Planet1_dst"), 1);
}

TEST_F(ExpeditionManagerTest, TheStationLandsOnceWhileTheLandedFlagHolds) {
    StartOnPlanet();
    auto& data = Run().Get<SurvivalData>("survival_data");
    Run().EndDay();
    EXPECT_TRUE(data.LandedOnPlanet);
    EXPECT_FALSE(data.ShouldLandOnPlanet) << "the night played the landing and cleared its flag";
    // A second night on the same planet. LandedOnPlanet still holds, so no second landing may be
    // played and the statistics must keep their single entry.
    Run().EndDay();
    const auto& entries = StatsManager::Instance()->AvailableDestinationsStatsEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Planet.Deck, &Planet("planet_one"));
    EXPECT_EQ(entries[0].AvailableDestinations, 2) << "the cave and the lake; not the ridge, not the pit";
}

TEST_F(ExpeditionManagerTest, TheDestinationsFollowTheCurrentPlanet) {
    // Unlike StartOnPlanet this leaves the run without a planet, which gives the zero counts to
    // compare with.
    Run().StartNewGame(3);
    EXPECT_EQ(Manager().DestinationsCount(), 0) << "in space";
    EXPECT_EQ(Manager().AvailableDestinationsCount(), 0);
    Planet("planet_one").SetActive(true);
    EXPECT_EQ(Manager().GetPlanet(), &Planet("planet_one")) << "the deck links switch the bay's planet";
    EXPECT_EQ(Manager().DestinationsCount(), 4);
    // Two of the four destinations are available at the starting level. Raising the bay to level 2
    // adds the ridge, while the pit stays out, so 3 and not 4.
    EXPECT_EQ(Manager().AvailableDestinationsCount(), 2);
    Bay().SetSystemLevel(2);
    EXPECT_EQ(Manager().AvailableDestinationsCount(), 3) << "the ridge is in reach";
    // The old deck is switched off before the next one is switched on, here and for the bare
    // planet below, so two are not active together.
    Planet("planet_one").SetActive(false);
    Planet("planet_two").SetActive(true);
    EXPECT_THAT(Bay().RuntimeData().ExpeditionDestinations(), ElementsAre(&Destination("dest_dune")));
    Planet("planet_two").SetActive(false);
    Planet("planet_bare").SetActive(true);
    EXPECT_EQ(Manager().DestinationsCount(), 0) << "a planet without a map has none";
}

} // namespace
