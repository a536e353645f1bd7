// The menu's second captain: picked with ">", she leads a survival-only run, the journal and the
// menu card tell the same story of her, and the first captain waits in the hunt to be picked up.
#include "support/CampaignRun.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"

#include "platform/ui/Label.h"
#include "scavenge/items/ScavangeItemData.h"
#include "scavenge/items/ScavangeItemsDatabase.h"
#include "scavenge/items/ScavengeItemKinds.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/items/ItemList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace quelvar;
using namespace quelvar::testing;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The card must contain this text, while the journal's label must equal it.
constexpr const char* NADIA_DESCRIPTION = "Navigator without a ship. Still keeps the charts up to date.";

// Gives null for an entry without an item and for an item that is not a character, so callers can
// compare the result without checking first.
const Character* CrewOf(const ScavangeItemDataEntry& entry) {
    const auto* crew = entry.scavangeItems
                           ? dynamic_cast<const ScavengeCharacterItem*>(entry.scavangeItems->survivalItemRef)
                           : nullptr;
    return crew ? crew->character : nullptr;
}

// A missing widget, or one that is not a label, gives a text with its path. The comparison then
// fails with a readable message instead of a crash.
std::string LabelText(SurvivalAutopilot& pilot, const std::string& window, const std::string& path) {
    const auto* label = dynamic_cast<const platform::Label*>(pilot.Screen().WindowWidget(window, path));
    return label ? label->Text : "(no label " + path + ")";
}

TEST(SecondCaptain, PickedOnTheMenuSheLeadsTheRunAndTheJournalShowsHerGoal) {
    TempFolder folder;
    CampaignRun run(folder.Path(), GameContent(), CampaignRun::WITH_MENU);
    SurvivalAutopilot pilot(run, {&run.Get<SurvivalData>("survival_data"),
                                  &run.Get<CharacterList>("crew_list"), &run.Get<ItemList>("item_list")});
    auto& nadia = run.Get<Character>("char_nadia");
    auto& maren = run.Get<Character>("char_captain");
    pilot.OpenMenu();
    // The tap on ">" is only meaningful from this starting point, so the test stops here if it
    // does not hold.
    ASSERT_TRUE(maren.RuntimeData().IsCaptain()) << "the first captain is shown first";
    pilot.TapWidget("Menu", "CadetPanel/NextCaptain");
    EXPECT_TRUE(nadia.RuntimeData().IsCaptain());
    // Both flags are checked, because a pick that left two captains would pass the line above.
    EXPECT_FALSE(maren.RuntimeData().IsCaptain());
    // Read while the menu is still up, before the Survival tap starts the run.
    const auto card = LabelText(pilot, "Menu", "CadetPanel/Description");
    EXPECT_THAT(card, HasSubstr("Nadia Sorel"));
    EXPECT_THAT(card, HasSubstr(NADIA_DESCRIPTION)) << "the card's bio is the journal's";

    pilot.TapWidget("Menu", "Survival");
    run.WaitUntilDayStarted();
    const auto& crew = run.Get<CharacterList>("crew_list").CharactersInGame();
    // Calling front() on an empty list is undefined, so this has to stop the test.
    ASSERT_FALSE(crew.empty());
    // Compares addresses: the crew must hold the very asset picked on the menu, not a copy.
    EXPECT_EQ(crew.front(), &nadia) << "the captain heads the crew";
    EXPECT_EQ(run.Get<CharacterList>("crew_list").GetCaptain(), &nadia);

    // The computer is tapped first, then the Crew toggle in its window; the Member0 labels are
    // read after both.
    pilot.TapProp("StarlogComputer");
    pilot.TapWidget("StarlogWindow", "PanelToggles/Crew");
    EXPECT_EQ(LabelText(pilot, "StarlogWindow", "Member0/Name"), "Nadia Sorel");
    EXPECT_EQ(LabelText(pilot, "StarlogWindow", "Member0/Description"), NADIA_DESCRIPTION);
    const auto goal = LabelText(pilot, "StarlogWindow", "Member0/PersonalGoal");
    EXPECT_THAT(goal, HasSubstr("Chart five days"));
    EXPECT_THAT(goal, HasSubstr("(Log the drift until the sixth morning.)"));
    // This alone would also pass on LabelText's "(no label" answer; the two checks above rule that
    // out.
    EXPECT_THAT(goal, Not(HasSubstr("NO GOAL DESCRIPTION SET")));
}

// Under either captain the hunt hides the captain's own pickup and offers the other one's.
TEST(SecondCaptain, TheHuntOffersTheCaptainWhoStayedBehind) {
    TempFolder folder;
    CampaignRun run(folder.Path(), GameContent());
    auto& nadia = run.Get<Character>("char_nadia");
    auto& maren = run.Get<Character>("char_captain");
    const auto& database = run.Get<ScavangeItemsDatabase>("scavenge_items");
    // Asks the database for its list on each call, so the answer follows the captain flags as they
    // are now.
    const auto offers = [&database](const Character& character) {
        for (const auto& entry : database.allScavangeItems())
            if (CrewOf(entry) == &character) return true;
        return false;
    };
    // The second round swaps the roles back, so the flags set by the first must be fully undone.
    for (auto [captain, other] : {std::pair{&nadia, &maren}, std::pair{&maren, &nadia}}) {
        // The old captain is cleared first, so the two are never both marked.
        other->RuntimeData().SetIsCaptain(false);
        captain->RuntimeData().SetIsCaptain(true);
        const auto* led = database.CaptainCharacter();
        // CaptainCharacter returns a pointer, which CrewOf needs as a reference.
        ASSERT_NE(led, nullptr);
        EXPECT_EQ(CrewOf(*led), captain);
        EXPECT_FALSE(offers(*captain)) << captain->Guid() << " is the avatar, not a pickup";
        EXPECT_TRUE(offers(*other)) << other->Guid() << " waits aboard the wreck";
    }
}

} // namespace
