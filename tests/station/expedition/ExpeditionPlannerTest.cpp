/*
 * Drives the planner behind the bay's window directly, with no screen or taps. The planner tests
 * set up a campaign, build the planner on first use, walk it through destination, member and
 * equipment, and then compare its panel with the plan stored in the bay's runtime data. Members
 * and items are shared with the rest of the campaign through locks, so many checks ask who is
 * still held after a step or a close. The last test leaves the planner out and asks the workshop
 * how it lists the bay and the suit.
 */
#include "survival/expeditions/ExpeditionFixture.h"

#include "station/expedition/ExpeditionPlanner.h"
#include "station/workshop/CraftingEligibility.h"
#include "survival/crafting/CraftingData.h"
#include "survival/crew/CharacterList.h"
#include "survival/items/ItemList.h"
#include "survival/items/PlayerResources.h"

#include <gmock/gmock.h>

#include <functional>

using namespace quelvar;
using namespace quelvar::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using P = EExpeditionPanels;

namespace {

// The bay's window on the fixture campaign: two item slots, the second needing suit level 2.
class ExpeditionPlannerTest : public ExpeditionCampaignTest {
public:
    // Built on first use, so a test can arrange the campaign beforehand. The links are plain
    // pointers into the current run, which is why a test that calls Restart() also resets the
    // planner before using it again.
    ExpeditionPlanner& Planner() {
        if (!planner)
            planner.emplace(ExpeditionPlannerLinks{&Bay(), &Workshop(), &Suit(), &Crew(), &Items(), {1, 1}});
        return *planner;
    }
    CraftingData& Workshop() { return Run().Get<CraftingData>("system_crafting"); }
    CharacterList& Crew() { return Run().Get<CharacterList>("crew_list"); }
    ItemList& Items() { return Run().Get<ItemList>("item_list"); }
    Item& Drill() { return Run().Get<Item>("asset_drill"); }
    IItem& Gel() { return Run().Get<IItem>("asset_gel"); }
    // Refers to the bay's own data, so it shows what the planner has written there, before
    // acceptance as well as after.
    const OngoingExpData& PlanData() { return Bay().RuntimeData().PlannedExpeditionData; }

    std::optional<ExpeditionPlanner> planner;
};

TEST_F(ExpeditionPlannerTest, TheWindowOpensLockedForTheFirstReasonThatHoldsAndElseWhereThePlanStands) {
    const struct {
        const char* Name;
        std::function<void(ExpeditionPlannerTest&)> Setup;
        P Page;
        // Rows that leave this out play with three crew members; only the last row sets 1, where
        // nobody besides the captain could be sent.
        int Crew = 3;
    } cases[] = {
        {"nothing planned", [](ExpeditionPlannerTest&) {}, P::DESTINATION},
        {"a plan accepted", [](ExpeditionPlannerTest& t) { t.Plan("dest_cave", t.Bo(), {}); }, P::EQUIPMENT},
        {"an expedition out", [](ExpeditionPlannerTest& t) { t.Bay().RuntimeData().IsOngoing = true; },
         P::LOCKED},
        {"the bay off but repaired", [](ExpeditionPlannerTest& t) { t.Bay().SetIsAvailable(false); },
         P::LOCKED},
        {"no planet", [](ExpeditionPlannerTest& t) { t.Planet("planet_one").SetActive(false); }, P::LOCKED},
        {"the suit in the workshop",
         [](ExpeditionPlannerTest& t) {
             // The job names the suit as its system and is marked ongoing. The suit itself is left
             // unchanged, so the lock has to come from the workshop's data.
             auto& job = t.Workshop().RuntimeData();
             job.OngoingCraftingActionData.System = &t.Suit();
             job.IsOngoing = true;
         },
         P::LOCKED},
        {"the captain alone", [](ExpeditionPlannerTest&) {}, P::LOCKED, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The order matters: a fresh campaign, no planner left from the previous row, the station
        // at the planet, then the row's change. SetStartingPage() comes last because it picks the
        // panel from the state it finds.
        Restart();
        planner.reset();
        StartOnPlanet("planet_one", c.Crew);
        c.Setup(*this);
        Planner().SetStartingPage();
        EXPECT_EQ(Planner().CurrentPanel(), c.Page);
    }
}

TEST_F(ExpeditionPlannerTest, TheLockedPageCountsTheDaysLeftOfTheBaysWorkshopJob) {
    StartOnPlanet();
    auto& job = Workshop().RuntimeData();
    job.OngoingCraftingActionData.System = &Bay();
    job.IsOngoing = true;
    // 3 days in total with 1 already done leaves the 2 that the locked page reports.
    job.CraftingTotalTime = 3;
    job.CraftingCurrentTime = 1;
    Planner().SetStartingPage();
    ASSERT_EQ(Planner().CurrentPanel(), P::LOCKED);
    const auto reason = Planner().GetLockedReason();
    EXPECT_EQ(reason.DaysRemaining, 2);
    EXPECT_FALSE(Planner().AcceptInteractable());
}

// With knife, damaged drill and gel, slot 0 steps from nothing to knife, to gel, to nothing, and
// one step back lands on the gel again. Slot 1 then finds the gel taken and goes from the knife
// straight to its empty position.
TEST_F(ExpeditionPlannerTest, ItemsCycleThroughAnEmptyPositionAndNoItemSitsInTwoSlots) {
    StartOnPlanet();
    Drill().SetDurability(0);
    ASSERT_TRUE(Drill().IsDamaged());
    // Replaces the campaign's whole list, so that the order of cycling and the place of the
    // damaged item are known.
    Items().Items = {&Knife(), &Drill(), &Gel()};
    Planner().SetStartingPage();
    // Item slots are filled on the last page, so the destination and the member are chosen first.
    Planner().SetCurrentDestination(&Destination("dest_cave"));
    Planner().ShowNextPanel();
    Planner().SetCharacter(&Bo());
    Planner().ShowNextPanel();
    ASSERT_EQ(Planner().CurrentPanel(), P::EQUIPMENT);

    // Reads the slots anew on each call, so every check sees the state after the latest step.
    const auto item = [this](size_t slot) { return Planner().ItemSlots()[slot].Item; };
    Planner().SetNextItem(0);
    EXPECT_EQ(item(0), &Knife());
    Planner().SetNextItem(0);
    EXPECT_EQ(item(0), &Gel()) << "the damaged drill is skipped";
    EXPECT_TRUE(Knife().IsLockable()) << "released when the slot moves on";
    Planner().SetNextItem(0);
    EXPECT_EQ(item(0), nullptr) << "the empty position after the last";
    Planner().SetPreviousItem(0);
    EXPECT_EQ(item(0), &Gel()) << "back from the empty position to the last";

    Planner().SetNextItem(1);
    EXPECT_EQ(item(1), &Knife());
    Planner().SetNextItem(1);
    EXPECT_EQ(item(1), nullptr) << "the gel is in the other slot";
    // An empty slot leaves no entry: slot 1 ended on nothing, so the plan lists the gel alone and
    // no null beside it.
    EXPECT_THAT(PlanData().ExpeditionItems, ElementsAre(&Gel()));
}

// Accept() returns false while it merely turns a page and true once the plan is made. Both rounds
// take the same path to the equipment page and part only there, so the checks after closing can be
// written once in terms of the accepted flag.
TEST_F(ExpeditionPlannerTest, AcceptPlansAlsoWithoutItemsAndClosingBeforeItGivesThePlanUp) {
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted, then closed" : "closed on the equipment page");
        Restart();
        planner.reset();
        StartOnPlanet();
        Planner().SetStartingPage();
        EXPECT_FALSE(Planner().AcceptInteractable()) << "no destination yet";
        Planner().SetCurrentDestination(&Destination("dest_cave"));
        EXPECT_FALSE(Planner().Accept()) << "to the character page";
        Planner().SetCharacter(&Bo());
        EXPECT_FALSE(Bo().CanLock());
        EXPECT_FALSE(Planner().Accept()) << "to the equipment page";
        Planner().SetNextItem(0);
        ASSERT_EQ(PlanData().ExpeditionItems.size(), 1u);
        // Kept before the list is emptied. In one round stepping back releases the item, in the
        // other closing the window does, and it must be lockable after both.
        auto* taken = PlanData().ExpeditionItems.front();
        if (accepted) {
            Planner().SetPreviousItem(0); // back to no item
            EXPECT_TRUE(Planner().AcceptInteractable());
            EXPECT_TRUE(Planner().Accept());
        }
        Planner().PrepareWindowClose();
        EXPECT_EQ(Bay().RuntimeData().IsPlanned, accepted);
        EXPECT_EQ(PlanData().ExpeditionCharacter, accepted ? &Bo() : nullptr);
        // An accepted plan keeps its member locked after the window closes; a plan given up
        // releases him.
        EXPECT_EQ(Bo().CanLock(), !accepted);
        EXPECT_TRUE(taken->IsLockable());
        EXPECT_THAT(PlanData().ExpeditionItems, IsEmpty());
    }
}

// Closing without a plan frees only the member this window planned: one held by a picked
// event card stays held, and so cannot be planned as well.
TEST_F(ExpeditionPlannerTest, ClosingWithoutAPlanKeepsAMemberLockedElsewhere) {
    StartOnPlanet();
    auto& cy = Run().Get<Character>("char_cy");
    // Locked directly and not through the planner, so the planner has no claim on this member and
    // must leave the lock alone.
    Bo().Lock();
    Planner().SetStartingPage();
    Planner().SetCurrentDestination(&Destination("dest_cave"));
    EXPECT_FALSE(Planner().Accept()) << "to the character page";
    Planner().SetCharacter(&cy);
    Planner().PrepareWindowClose();
    EXPECT_FALSE(Bo().CanLock());
    EXPECT_TRUE(cy.CanLock());
}

// The fixture has four destinations. Two are shown and counted as unlocked, while the total also
// takes in those that cannot be chosen yet.
TEST_F(ExpeditionPlannerTest, TheMapShowsTheEnabledDestinationsTheBayReaches) {
    StartOnPlanet();
    EXPECT_THAT(Planner().ShownDestinations(),
                ElementsAre(&Destination("dest_cave"), &Destination("dest_lake")));
    EXPECT_EQ(Planner().UnlockedDestinationsCount(), 2);
    EXPECT_EQ(Planner().DestinationsCount(), 4)
        << "the ridge beyond the bay's level and the locked pit count";
}

TEST_F(ExpeditionPlannerTest, TheWorkshopOffersTheBayAndTheSuitForUpgradeOnlyAtAPlanet) {
    // Started without StartOnPlanet(), so that the first check runs with no active planet. Both
    // systems are made available, which leaves the planet as the one thing that changes between
    // the two checks.
    Run().StartNewGame(3);
    Bay().SetIsAvailable(true);
    Suit().SetIsAvailable(true);
    Workshop().RuntimeData().PlannedCraftingActionData.PlannedCraftingAction =
        EPlannedCraftingAction::UPGRADE;
    const WorkshopState state{&Workshop(), &Run().Get<PlayerResources>("player_resources"), &Bay()};
    // The casts give both pointers the one type that a braced range needs.
    for (ShipSystem* system : {static_cast<ShipSystem*>(&Bay()), static_cast<ShipSystem*>(&Suit())}) {
        SCOPED_TRACE(system->Guid());
        EXPECT_FALSE(LookOfSystemEntry(state, *system, false, {}).Visible) << "in space";
        Planet("planet_one").SetActive(true);
        EXPECT_TRUE(LookOfSystemEntry(state, *system, false, {}).Visible) << "at the planet";
        // Switched off again so that the second system also begins in space.
        Planet("planet_one").SetActive(false);
    }
}

} // namespace
