// The game's own choice events played by taps: each is put on the next day, one card is tapped,
// and the night's journal and the stores follow that card. Cards that cannot be picked refuse
// the tap.
#include "station/starlog/JournalPage.h"
#include "support/CampaignRun.h"
#include "support/FirstDay.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"

#include "graph/events/SurvivalEvent.h"
#include "platform/random/Random.h"
#include "station/event/EventView.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/events/BaseActionCondition.h"
#include "survival/items/IItem.h"
#include "survival/items/ItemList.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Remedium.h"
#include "survival/items/Resource.h"
#include "survival/scheduler/ScheduledDay.h"
#include "survival/scheduler/Scheduler.h"
#include "survival/scheduler/SchedulerManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::testing;

namespace {

// The asset a card offers, or "no choice".
std::string ValueOf(const ChoiceCardController& card) {
    // Each kind of card is read through its own getter, chosen by the card's type. The result is
    // in the same form as the Tap and Refused values of the table, so the two can be compared
    // directly.
    switch (card.GetChoiceType()) {
    case EPlayerChoice::ATTRIBUTE:
        return card.GetAttributeValue().Guid();
    case EPlayerChoice::CHARACTER:
        return card.GetCharacterValue().Guid();
    case EPlayerChoice::ITEM:
        return card.GetItemValue().Guid();
    case EPlayerChoice::RESOURCE:
        // A resource card may carry no resource, and a sprite card no condition; both then give
        // "none" instead of following a null pointer.
        return card.GetResourceValue().Resource ? card.GetResourceValue().Resource->Guid() : "none";
    case EPlayerChoice::SPRITE:
        return card.ActionCondition() ? card.ActionCondition()->Guid() : "none";
    case EPlayerChoice::YES:
        return "yes";
    case EPlayerChoice::NO:
        return "no";
    default:
        return "no choice";
    }
}

// One day of the script: the event that must come up, the card to tap, and what the night must
// bring. Event is a guid, and Tap is a value as ValueOf gives it.
struct ChoiceDay {
    std::string Event;
    std::string Tap;
    // Lines of the night's report: all of Report, and one of OneOf when given.
    std::vector<std::string> Report;
    // For events that can end in more than one way: any one of these lines will do, so the row
    // doesn't depend on which outcome was drawn.
    std::vector<std::string> OneOf;
    // Store changes over the night, by resource.
    std::map<std::string, int> Stores;
    // Shown but dimmed: the tap picks nothing.
    std::optional<std::string> Refused;
};

// Played in this order: the medkit traded on the fourth day dims it on the fifth and seventh.
const std::vector<ChoiceDay> CHOICE_DAYS{
    {"event_night_shift",
     "char_captain",
     {"Maren sits up with the recycler and catches every skip. 2 cells saved, one night of sleep lost."},
     {},
     {{"res_power", 2}},
     std::nullopt},
    {"event_sick_bay",
     "char_captain",
     {"Maren sleeps in the med bay under a blanket that smells of antiseptic, and wakes up better for it."},
     {},
     {},
     std::nullopt},
    {"event_coolant_flush",
     "res_chemical",
     {"Two drums of solvent cut the sludge. The loop runs clear."},
     {},
     {{"res_chemical", -2}},
     std::nullopt},
    {"event_trader_skiff",
     "item_asset_medkit",
     {"The medkit goes across in a net. Four drums of chemicals come back."},
     {},
     {{"res_chemical", 4}},
     std::nullopt},
    {"event_jammed_valve",
     "item_asset_tablets",
     {"The tablet foil folds into a perfect shim. The valve shuts. The tablets are gone."},
     {},
     {},
     "item_asset_medkit"},
    {"event_route_hatch",
     "cond_route_lift",
     {"Cargo lift: 3 power cells.", "The lift groans up with four crates of tins."},
     {},
     {{"res_power", -3}},
     "cond_route_medbay"},
    {"event_antenna_mount",
     "attribute_wits",
     {},
     {"A counterweight of old tins does the job. The feed comes back: 2 cells.",
      "The clever rig lasts four minutes. You try again the hard way."},
     {},
     std::nullopt},
    {"event_spiced_stew",
     "yes",
     {},
     {"The stew takes two measures of tins and all the chili. Half the crew has seconds; the other half "
      "drinks water.",
      "The thin stew bites back. Some like it. Some push it around the bowl."},
     {},
     std::nullopt},
};

// Starts a campaign on the game's own content, in a temporary folder, with an autopilot that does
// the tapping. The helpers turn the guids of the table into stock counts and card positions.
class ContentChoiceEventsTest : public ::testing::Test {
protected:
    ContentChoiceEventsTest()
        : run(folder.Path(), GameContent()),
          pilot(run, {&run.Get<SurvivalData>("survival_data"), &run.Get<CharacterList>("crew_list"),
                      &run.Get<ItemList>("item_list")}) {
        // Seeded before the new game starts, so that the draws made while it is set up also come
        // from this seed.
        platform::Random::Seed(TestSeed(5));
        StartWithFirstDay(run, [this] { run.StartNewGame(); });
    }

    int Stored(const std::string& resource) {
        return run.Get<PlayerResources>("player_resources").GetResourceValue(run.Get<Resource>(resource));
    }

    // Finds where a card lies, since the window's widgets are named by position: position 2 is
    // tapped as "Card2". Cards that aren't enabled are passed over, and the first match wins.
    int32_t Position(ChoiceCardsController& cards, const std::string& value) {
        for (int32_t position = 0; position < ChoiceCardsController::CARD_COUNT; ++position)
            if (cards.Card(position).Enabled() && ValueOf(cards.Card(position)) == value) return position;
        // Records the failure without leaving the test, because gtest's fatal checks can't be used
        // in a function that returns a value. The caller goes on with card 0.
        ADD_FAILURE() << "no card offers " << value;
        return 0;
    }

    // The order of these members matters: the run is built on the folder and the pilot on the run,
    // and they are taken down in reverse.
    TempFolder folder;
    CampaignRun run;
    SurvivalAutopilot pilot;
};

} // namespace

TEST_F(ContentChoiceEventsTest, EachEventFollowsTheTappedCardIntoTheNightsReportAndStores) {
    // The events follow one another from day two, so that no other event changes the shelves
    // between them.
    auto& scheduler = run.Get<Scheduler>("scheduler");
    // The first event is booked during day one, and playing that day to its end brings the run to
    // day two, where the loop begins.
    scheduler.ScheduleEvent(run.Get<SurvivalEvent>(CHOICE_DAYS.front().Event), 1, 1, true);
    pilot.PlayDay();
    pilot.EndDay();
    for (size_t day = 0; day < CHOICE_DAYS.size(); ++day) {
        const auto& row = CHOICE_DAYS[day];
        SCOPED_TRACE(row.Event);
        // Stops the test when another event came up, since the later rows build on the stores and
        // items this one leaves.
        ASSERT_EQ(run.TodaysEvent(), row.Event);
        // The next event has to be booked before this day ends. The last row has no successor,
        // hence the bound.
        if (day + 1 < CHOICE_DAYS.size())
            scheduler.ScheduleEvent(run.Get<SurvivalEvent>(CHOICE_DAYS[day + 1].Event), 1, 1, true);

        pilot.TapProp("StarlogComputer");
        pilot.TapWidget("StarlogWindow", "Close");
        pilot.TapProp("EventComputer");
        auto& cards = platform::FindFirst<EventView>()->Cards();
        // Tried before the real card, while nothing is picked yet, so that a null choice
        // afterwards shows the tap had no effect. Position finds enabled cards only, so the card
        // is on show and merely not interactable.
        if (row.Refused) {
            const auto refused = Position(cards, *row.Refused);
            EXPECT_FALSE(cards.Card(refused).Interactable());
            pilot.TapWidget("EventWindow", "Card" + std::to_string(refused));
            EXPECT_EQ(cards.GetPlayerChoice(), nullptr) << "the dimmed card was picked";
        }
        const auto tapped = Position(cards, row.Tap);
        pilot.TapWidget("EventWindow", "Card" + std::to_string(tapped));
        // Compares addresses: the choice must be the very card that was tapped, not one of equal
        // value.
        ASSERT_EQ(cards.GetPlayerChoice(), &cards.Card(tapped));
        pilot.TapWidget("EventWindow", "Accept");
        // Taken after the choice is accepted and before the night, so the differences below cover
        // the night alone.
        std::map<std::string, int> before;
        for (const auto& [resource, change] : row.Stores)
            before[resource] = Stored(resource);
        pilot.EndDay();

        pilot.TapProp("StarlogComputer");
        const auto lines = ShownJournalPage(pilot.Screen()).Lines;
        // The page may hold other lines too. An empty Report passes, which leaves such a row to
        // its OneOf lines.
        EXPECT_THAT(lines, ::testing::IsSupersetOf(row.Report)) << "the night's report";
        if (!row.OneOf.empty()) {
            EXPECT_THAT(lines, ::testing::Contains(::testing::AnyOfArray(row.OneOf)));
        }
        pilot.TapWidget("StarlogWindow", "Close");
        // Only the resources named in the row are compared. For event_route_hatch, res_power must
        // end 3 lower than before the night; a row without stores checks nothing here.
        for (const auto& [resource, change] : row.Stores)
            EXPECT_EQ(Stored(resource) - before[resource], change) << resource;
    }
}
