// The content's surface events, played by taps on the game's own content: the beacon that
// puts Tallow Ridge on the map, the storm that strikes it off, the suit's visors, the bay
// radio and the trip log, and the ridge trip that a dust storm robs.
#include "station/starlog/JournalPage.h"
#include "support/CampaignRun.h"
#include "support/FirstDay.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"

#include "graph/events/SurvivalEvent.h"
#include "graph/values/NodeList.h"
#include "platform/l10n/Localization.h"
#include "platform/random/Random.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/decks/Deck.h"
#include "survival/expeditions/ExpeditionData.h"
#include "survival/expeditions/ExpeditionDestination.h"
#include "survival/expeditions/ExpeditionManager.h"
#include "survival/expeditions/ExpeditionThreat.h"
#include "survival/items/IItem.h"
#include "survival/items/ItemList.h"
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
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Goes through TestSeed before it reaches Random::Seed, so the number that is really seeded is
// whatever TestSeed makes of it.
constexpr int SEED = 5;
// Names of the answer cards inside EventWindow. Play taps one of them by name and then Accept, so
// a renamed widget breaks the tests here and not in the content.
constexpr const char* YES = "Card2";
constexpr const char* NO = "Card3";

// What the event window showed and what the night's journal page says.
struct Played {
    // Taken from the run after the first night, before a window is opened; Play compares it with
    // the event that was asked for.
    std::string Event;
    // Stays empty when the window has no Scroll widget, so a missing window shows up as a failed
    // Contains and not as a null dereference.
    std::vector<std::string> Window;
    // Read one day later than Window, because the outcome of an answer is reported on the
    // following morning's page.
    std::vector<std::string> Journal;
};

// Each test gets a fresh campaign in its own folder, started through the menu and brought past its
// first day. The tests then drive it with Play, which books an event, answers it by taps and hands
// back the texts, and they check the ridge, the threats and the medkit directly in the run's own
// content objects. State carries over from one Play to the next within a test, so the order of the
// calls is part of what is tested.
class ContentExpeditionEvents : public ::testing::Test {
protected:
    ContentExpeditionEvents()
        : run(folder.Path(), GameContent(), CampaignRun::WITH_MENU),
          pilot(run, {&run.Get<SurvivalData>("survival_data"), &run.Get<CharacterList>("crew_list"),
                      &run.Get<ItemList>("item_list")}) {
        // Seeding comes before the campaign is started, so that the draws made while it starts and
        // plays are the same on each run of the test.
        platform::Random::Seed(TestSeed(SEED));
        StartWithFirstDay(run, [this] { pilot.StartSurvivalFromMenu(); });
        // Only the events a test schedules come from the surface deck.
        run.Get<Deck>("deck_surface").SetActive(false);
    }

    // The event on tomorrow's page, answered with the card; today is played by the autopilot.
    Played Play(const std::string& event, const char* card) {
        // Booked one day ahead, which is why a day has to be played and ended before the event can
        // be answered. Two days pass in each call: the one before the event and the event's own.
        SchedulerManager::Instance()->Schedule(run.Get<SurvivalEvent>(event), 1, true);
        pilot.PlayDay();
        pilot.EndDay();
        Played played{run.TodaysEvent(), {}, {}};
        // A non-fatal failure, since the fatal ASSERT macros cannot be used in a function that
        // returns a value. The walk goes on and the message names the event that came instead.
        if (played.Event != event) ADD_FAILURE() << "the day drew " << played.Event << ", not " << event;
        // The event computer opens once the day's journal has been read.
        pilot.TapProp("StarlogComputer");
        pilot.TapWidget("StarlogWindow", "Close");
        pilot.TapProp("EventComputer");
        if (const auto* text = pilot.Screen().WindowWidget("EventWindow", "Scroll"))
            CollectLines(*text, played.Window);
        // Tapping the card only selects the answer; the tap on Accept follows it, and ending the
        // day then brings the page that reports the result.
        pilot.TapWidget("EventWindow", card);
        pilot.TapWidget("EventWindow", "Accept");
        pilot.EndDay();
        pilot.TapProp("StarlogComputer");
        played.Journal = ShownJournalPage(pilot.Screen()).Lines;
        // The journal is closed again so that the next call starts with the station's props free
        // to tap.
        pilot.TapWidget("StarlogWindow", "Close");
        return played;
    }

    ExpeditionDestination& Ridge() const { return run.Get<ExpeditionDestination>("destination_beacon"); }
    ExpeditionThreat& Dust() const { return run.Get<ExpeditionThreat>("threat_dust_storm"); }
    ExpeditionThreat& Rockfall() const { return run.Get<ExpeditionThreat>("threat_rockfall"); }
    IItem& Medkit() const { return run.Get<IItem>("item_asset_medkit"); }
    // Returns a copy of the list, in its order. ElementsAre therefore checks both which threats
    // are there and the order in which they were added.
    std::vector<ExpeditionThreat*> RidgeThreats() const { return Ridge().Threats()->Elements; }
    // Compares addresses, so it looks for this very item object and not for one with equal values.
    bool RidgeFinds(const IItem& item) const { return std::ranges::count(Ridge().Items(), &item) > 0; }

    // The order of these three members matters: the run is built on the folder's path and the
    // autopilot on the run, and they are destroyed in reverse.
    TempFolder folder;
    CampaignRun run;
    SurvivalAutopilot pilot;
};

// Four answers in one campaign: the first ping enables the ridge with the medkit and no threats,
// the second adds the rockfall, a refused storm adds the dust behind it, and an accepted storm
// disables the ridge and removes medkit and rockfall.
TEST_F(ContentExpeditionEvents, TheBeaconMarksTheRidgeAndTheStormStrikesItOffAgain) {
    ASSERT_FALSE(Ridge().Enabled()) << "the ridge is not on the map before the beacon";
    auto played = Play("event_beacon_ping", YES);
    EXPECT_THAT(played.Window, Contains(HasSubstr("from a place the charts call Tallow Ridge.")));
    EXPECT_THAT(
        played.Journal,
        Contains("Tallow Ridge is on the landing map. The probe's manifest lists a medkit in its cargo."));
    EXPECT_TRUE(Ridge().Enabled());
    EXPECT_TRUE(RidgeFinds(Medkit()));
    EXPECT_THAT(RidgeThreats(), ::testing::IsEmpty());

    // The same event and card as before, but the ridge is enabled now, so a different text and a
    // different outcome are expected.
    played = Play("event_beacon_ping", YES);
    EXPECT_THAT(played.Window, Contains(HasSubstr("The beacon at Tallow Ridge pings again")));
    EXPECT_THAT(played.Journal, Contains(HasSubstr("Rockfall goes on the plan.")));
    EXPECT_THAT(RidgeThreats(), ElementsAre(&Rockfall()));

    played = Play("event_surface_storm", NO);
    EXPECT_THAT(played.Journal,
                Contains("You keep Tallow Ridge on the map and pencil a dust storm next to it."));
    // The dust storm is appended after the rockfall; a swapped order would fail here.
    EXPECT_THAT(RidgeThreats(), ElementsAre(&Rockfall(), &Dust()));
    EXPECT_TRUE(Ridge().Enabled());

    played = Play("event_surface_storm", YES);
    EXPECT_THAT(played.Journal, Contains(HasSubstr("Tallow Ridge is off the map.")));
    EXPECT_FALSE(Ridge().Enabled());
    EXPECT_FALSE(RidgeFinds(Medkit())) << "the cargo is buried";
    EXPECT_THAT(RidgeThreats(), ElementsAre(&Dust())) << "the scree is flattened, the storm stays";
}

TEST_F(ContentExpeditionEvents, TheVisorsBlockTheDustStormUntilTheyComeOff) {
    struct Answer {
        const char* Card;
        const char* Asks;
        const char* Reports;
        // Compared with the negation of Enabled, because a blocked threat reads as one that is not
        // enabled.
        bool BlockedAfter;
    };
    // The rows share one campaign, so each starts where the last ended. Refusing in the first row
    // changes nothing, so the second asks the same question; accepting there blocks the storm,
    // which brings the question about scratched visors in rows three and four. Reordering the rows
    // would break the expected texts.
    const std::vector<Answer> answers{
        {NO, "Tobin has cut two visors", "The visors go in a drawer.", false},
        {YES, "Tobin has cut two visors", "The visors are fitted.", true},
        {YES, "scratched half blind", "They stay on.", true},
        {NO, "scratched half blind", "Off they come.", false},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.Reports);
        const auto played = Play("event_dust_goggles", answer.Card);
        EXPECT_THAT(played.Window, Contains(HasSubstr(answer.Asks)));
        EXPECT_THAT(played.Journal, Contains(HasSubstr(answer.Reports)));
        EXPECT_EQ(!Dust().Enabled(), answer.BlockedAfter);
    }
}

// The bay starts dark; the radio's test call powers it, and after that only tests.
TEST_F(ContentExpeditionEvents, TheBayRadioPowersTheDarkBayThenOnlyTests) {
    auto& bay = run.Get<ExpeditionData>("system_expedition");
    // Fatal, because the first radio text expected below depends on the bay still being dark.
    ASSERT_FALSE(bay.IsAvailable());
    auto played = Play("event_bay_radio", YES);
    EXPECT_THAT(played.Window, Contains(HasSubstr("nobody has powered the lander since we drifted in")));
    EXPECT_THAT(played.Journal, Contains(HasSubstr("The lander can go down now.")));
    EXPECT_TRUE(bay.IsAvailable());

    // With the bay available and nobody on a trip, the same answer gives only a test call.
    played = Play("event_bay_radio", YES);
    EXPECT_THAT(played.Window, Contains(HasSubstr("Nobody is out there to call.")));
    EXPECT_THAT(played.Journal, Contains("Test call: loud and clear, to nobody."));
}

struct TripCase {
    const char* Name;
    // When true, the test blocks the dust storm before the trip is planned.
    bool Visors;
    // The medkit is in the store again after the trip.
    bool MedkitBack;
    const char* Warning;
};

// Runs the same trip once per TripCase on top of the campaign of the base fixture.
class ContentRidgeTrip : public ContentExpeditionEvents, public ::testing::WithParamInterface<TripCase> {
protected:
    // What the planning screen leaves once the player has accepted: the second member aboard to
    // the ridge with the medkit.
    Character& PlanRidgeTripWithTheMedkit() {
        auto& bay = run.Get<ExpeditionData>("system_expedition").RuntimeData();
        // Index 1 is the second member, so at least two must be in the game; at() throws if there
        // are fewer.
        auto& member = *run.Get<CharacterList>("crew_list").CharactersInGame().at(1);
        auto& plan = bay.PlannedExpeditionData;
        plan.ChosenDestination = &Ridge();
        plan.ExpeditionCharacter = &member;
        // Member and medkit are locked as well as entered in the plan, so both sides agree that
        // they are taken.
        member.Lock();
        Medkit().Lock();
        plan.ExpeditionItems = {&Medkit()};
        bay.IsPlanned = true;
        return member;
    }
};

// A dust storm at the ridge takes the first thing carried unless the visors are on; the radio
// names who is out where with how much, the log counts the trip and reads the ridge's warning.
TEST_P(ContentRidgeTrip, TheDustStormTakesTheMedkitUnlessTheVisorsAreOn) {
    // The ridge and its threat are set up through the manager, without playing the beacon and
    // storm events, so the trip does not depend on their outcomes.
    ExpeditionManager::Instance()->UnlockExpeditionDestination(Ridge());
    ExpeditionManager::Instance()->AddExpeditionThreat(Ridge(), Dust());
    if (GetParam().Visors) ExpeditionManager::Instance()->BlockThreat(Dust());
    auto& member = PlanRidgeTripWithTheMedkit();

    const auto radio = Play("event_bay_radio", YES);
    ASSERT_TRUE(ExpeditionManager::Instance()->IsExpeditionOngoing());
    // A missing translation becomes "?", which fails the comparison below and avoids reading an
    // empty optional.
    const auto name =
        platform::Localization::Instance().GetTranslation(member.StaticData().Name().Term).value_or("?");
    EXPECT_THAT(radio.Window, Contains(HasSubstr(name + " calls in from Tallow Ridge. Things packed: 1.")));
    EXPECT_THAT(radio.Journal, Contains("They have the medkit with them. Good."));

    // Play has already used two days; at most six more are given for the return, so a trip that
    // never ends fails the assertion below and does not hang the test.
    for (int night = 0; night < 6 && ExpeditionManager::Instance()->IsExpeditionOngoing(); ++night) {
        NameTomorrow(run);
        pilot.PlayDay();
        pilot.EndDay();
    }
    ASSERT_FALSE(ExpeditionManager::Instance()->IsExpeditionOngoing()) << "the trip is over";
    EXPECT_EQ(Medkit().BaseRuntimeData().IsAvailable(), GetParam().MedkitBack);

    const auto log = Play("event_trip_log", YES);
    EXPECT_THAT(log.Window,
                Contains(HasSubstr("The bay's log: 1 trips in all, 1 safe home on this crew's watch, 1 "
                                   "of them from Tallow Ridge.")));
    EXPECT_THAT(log.Journal, Contains("Someone has stood next to the probe. It is smaller than it sounded."));
    EXPECT_THAT(log.Journal, Contains(GetParam().Warning));
}

// The lambda turns Name into the last part of the test's name, as in
// "Visors/ContentRidgeTrip.../Off", so names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Visors, ContentRidgeTrip,
    ::testing::Values(TripCase{"Off", false, false, "The first warning pinned to the ridge still stands."},
                      TripCase{"On", true, true,
                               "The first warning pinned to the ridge is one the suit's visors shrug off."}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
