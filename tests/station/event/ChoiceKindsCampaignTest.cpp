// A day of each kind of choice, played by taps on the event window's cards: the night's report
// follows the branch of the card picked, and the journal marks the picked card on that day.
#include "station/props/SignalCampaign.h"
#include "station/starlog/JournalPage.h"
#include "support/SurvivalAutopilot.h"

#include "graph/events/SurvivalEvent.h"
#include "station/event/EventView.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/events/BaseActionCondition.h"
#include "survival/items/IItem.h"
#include "survival/items/ItemList.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"
#include "survival/scheduler/ScheduledDay.h"
#include "survival/scheduler/SchedulerManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

using namespace quelvar;
using namespace quelvar::testing;

namespace {

// What a card holds, by the identifier of its value: "yes"/"no", the attribute, member, item or
// picture option's asset, or "resource amount".
std::string ValueOf(const ChoiceCardController& card) {
    // Only the getter that fits the card's type is called. Types not listed, such as the NONE of a
    // reset card, give "off".
    switch (card.GetChoiceType()) {
    case EPlayerChoice::YES:
        return "yes";
    case EPlayerChoice::NO:
        return "no";
    case EPlayerChoice::ATTRIBUTE:
        return card.GetAttributeValue().Guid();
    case EPlayerChoice::CHARACTER:
        return card.GetCharacterValue().Guid();
    case EPlayerChoice::ITEM:
        return card.GetItemValue().Guid();
    case EPlayerChoice::RESOURCE: {
        const auto& resource = card.GetResourceValue();
        // A card for 2 power gives "res_power 2". With no resource set the name part is "none", so
        // a wrong card fails the comparison and does not crash.
        return (resource.Resource ? resource.Resource->Guid() : "none") + " " +
               std::to_string(resource.Amount);
    }
    case EPlayerChoice::SPRITE:
        return card.ActionCondition() ? card.ActionCondition()->Guid() : "none";
    default:
        return "off";
    }
}

// One row per event: the card to tap, what ValueOf must give for that card, and the line the
// journal must show after the night. Event is the key, as the rows are looked up by the event
// drawn.
struct PickDay {
    std::string Event;
    int32_t Tapped;
    std::string Shows;
    std::string Report;
    // A card that is shown but cannot be picked: tapping it picks nothing.
    std::optional<int32_t> Refused;
};

// Bo is away on an expedition; the store holds 4 mineral, 10 power and 990 chemicals.
const std::vector<PickDay> PICK_DAYS{
    {"ev_pick_attribute", 2, "attribute_strength", "Ada forced the hatch.", std::nullopt},
    {"ev_pick_character", 2, "char_ada", "Ada crawled into the duct.", 3},
    {"ev_pick_item", 2, "asset_soup", "We traded a tin of soup.", std::nullopt},
    {"ev_pick_resource", 1, "res_power 2", "The beacon ate power.", 0},
    {"ev_pick_picture", 3, "cond_pick_hatch", "We followed the hatch light.", std::nullopt},
    {"ev_pick_split", 3, "no", "We left the crate shut.", std::nullopt},
};

// The members depend on each other in the order they are declared: run needs the folder's path,
// and pilot works on run and on assets taken from it.
class ChoiceKindsCampaignTest : public ::testing::Test {
protected:
    ChoiceKindsCampaignTest()
        : run(folder.Path()),
          pilot(run, {&run.Get<SurvivalData>("survival_data"), &run.Get<CharacterList>("crew_list"),
                      &run.Get<ItemList>("item_list")}) {
        auto& scheduler = run.Get<Scheduler>("scheduler");
        // Only the decks change; the configure and initial events are handed back as they were.
        // This comes before StartNewGame, so that the very first day already draws from the pick
        // decks.
        scheduler.SetMissionEvents(scheduler.SurvivalConfigureEvent(), scheduler.InitialEvent(),
                                   &run.Get<DeckList>("pick_decks"));
        run.StartNewGame();
        run.Get<Character>("char_bo").RuntimeData().AddStatus(
            &run.Get<CharacterStatus>("status_onexpedition"));
    }

    // Reads the page the journal shows at the moment, so the journal must be open and turned to
    // the wanted day.
    std::vector<std::string> JournalLines() { return ShownJournalPage(pilot.Screen()).Lines; }

    TempFolder folder;
    CampaignRun run;
    SurvivalAutopilot pilot;
};

} // namespace

TEST_F(ChoiceKindsCampaignTest, EachKindIsPickedByTapsAndItsNightFollowsThePick) {
    std::set<std::string> played;
    // One day per row, but the draw decides the order, so the day's number says nothing about
    // which row is played.
    for (size_t day = 0; day < PICK_DAYS.size(); ++day) {
        const auto event = run.TodaysEvent();
        const auto row = std::ranges::find(PICK_DAYS, event, &PickDay::Event);
        // Stops the test here, because row is used as a valid entry from now on.
        ASSERT_NE(row, PICK_DAYS.end()) << "day " << day + 1 << " drew " << event;
        played.insert(event);
        SCOPED_TRACE(event);

        pilot.TapProp("StarlogComputer");
        pilot.TapWidget("StarlogWindow", "Close");
        pilot.TapProp("EventComputer");
        auto& cards = platform::FindFirst<EventView>()->Cards();
        // Tried before the proper pick, while no card is chosen yet: only then does a null choice
        // prove that the tap was refused.
        if (row->Refused) {
            EXPECT_FALSE(cards.Card(*row->Refused).Interactable());
            pilot.TapWidget("EventWindow", "Card" + std::to_string(*row->Refused));
            EXPECT_EQ(cards.GetPlayerChoice(), nullptr) << "the refused card was picked";
        }
        pilot.TapWidget("EventWindow", "Card" + std::to_string(row->Tapped));
        // Compares addresses: the choice is the card object itself, not a copy. The test stops if
        // it is another card, as accepting it would play the wrong branch.
        ASSERT_EQ(cards.GetPlayerChoice(), &cards.Card(row->Tapped));
        EXPECT_EQ(ValueOf(cards.Card(row->Tapped)), row->Shows);
        pilot.TapWidget("EventWindow", "Accept");
        pilot.EndDay();

        pilot.TapProp("StarlogComputer");
        // After the night the journal opens on the new day's page, which carries the report. The
        // mark for the pick is on the page before it, so one step back is needed.
        EXPECT_THAT(JournalLines(), ::testing::Contains(row->Report)) << "the night's report";
        pilot.TapWidget("StarlogWindow", "DayBackward");
        EXPECT_THAT(JournalLines(), ::testing::Contains("choice " + std::to_string(row->Tapped)))
            << "the day's page marks the picked card";
        pilot.TapWidget("StarlogWindow", "Close");
    }
    // As many days as rows were played, so a repeated event leaves the set smaller, and some kind
    // was then not tested.
    EXPECT_EQ(played.size(), PICK_DAYS.size()) << "a kind was drawn twice";
    // The store starts with 10 power and the beacon's card costs 2, which leaves 8 after all the
    // days.
    EXPECT_EQ(run.Get<PlayerResources>("player_resources").GetGameResourceById("resource_power")->Amount, 8)
        << "the picked power was spent";
}
