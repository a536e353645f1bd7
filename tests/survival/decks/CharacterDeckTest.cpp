/*
 * Checks when a character deck switches on or off: by its member's statuses, its hold flag and the
 * member's role. The tests change Kim's runtime data or the deck, then cause a refresh, either
 * directly with UpdateCharacterDecks or through the end-of-day notification, and read the deck's
 * state back. Changing a status does not move the deck until such a refresh. Switching also
 * changes the fixture's shared list of active decks, so a test that switches in a loop has to
 * empty that list itself.
 */
#include "survival/decks/DeckFixture.h"

#include "platform/loop/RoutineScheduler.h"
#include "platform/loop/Time.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/decks/CharacterDeck.h"
#include "survival/pipeline/EndOfDayListenerList.h"

using namespace quelvar;
using namespace quelvar::testing;

namespace {

class CharacterDeckTest : public DeckTest {
protected:
    Character& Kim() const { return Get<Character>("char_kim"); }
    CharacterDeck& KimDeck() const { return Get<CharacterDeck>("deck_kim"); }
    CharacterStatus* Status(std::string_view guid) const { return &Get<CharacterStatus>(guid); }

    // Adds to the statuses Kim already has and does not refresh her decks; a caller that needs an
    // exact set resets the statuses first.
    void Give(std::initializer_list<std::string_view> statuses) const {
        for (auto guid : statuses)
            Kim().RuntimeData().AddStatus(Status(guid));
    }
};

TEST_F(CharacterDeckTest, FollowsTheMembersStatusesEveryRefresh) {
    const struct {
        const char* Case;
        std::vector<std::string_view> Statuses;
        bool OnHold;
        DeckState Before;
        DeckState After;
    } cases[] = {
        {"all needed statuses switch it on",
         {"status_sick"},
         false,
         DeckState::DEACTIVATED,
         DeckState::ACTIVATED},
        {"a missing needed status switches it off", {}, false, DeckState::ACTIVATED, DeckState::DEACTIVATED},
        {"a preventing status switches it off",
         {"status_sick", "status_dead"},
         false,
         DeckState::ACTIVATED,
         DeckState::DEACTIVATED},
        {"on hold switches it off", {"status_sick"}, true, DeckState::ACTIVATED, DeckState::DEACTIVATED},
        {"a deck that should be off stays off", {}, false, DeckState::DEACTIVATED, DeckState::DEACTIVATED},
        {"on hold stays off", {"status_sick"}, true, DeckState::DEACTIVATED, DeckState::DEACTIVATED},
        {"a deck never switched is left alone", {"status_sick"}, false, DeckState::NONE, DeckState::NONE},
    };
    for (const auto& c : cases) {
        Kim().ResetStatuses();
        for (auto guid : c.Statuses)
            Give({guid});
        // The reset comes before the hold, because it brings back the authored hold and would undo
        // one set earlier. It also supplies the DEACTIVATED start, for which no further step
        // follows.
        KimDeck().ResetData();
        KimDeck().SetDeckOnHold(c.OnHold);
        if (c.Before == DeckState::ACTIVATED) KimDeck().SetActive(true);
        // SetActive leads to on or off, so the NONE start is loaded from a record with state 0.
        if (c.Before == DeckState::NONE) KimDeck().Deserialize(R"({"CurrentState":0,"IsOnHold":false})");

        Kim().UpdateCharacterDecks();
        EXPECT_EQ(KimDeck().CurrentState(), c.After) << c.Case;
        // The size also shows that no other deck of Kim's joined the list in the same refresh.
        EXPECT_EQ(ActiveDecks().ActiveDecks().size(), c.After == DeckState::ACTIVATED ? 1u : 0u) << c.Case;
        // The next row's size check assumes an empty list, also after a row that ended with the
        // deck on.
        ActiveDecks().ResetData();
    }
}

// A deck with no statuses to test, kept from crew mates.
TEST_F(CharacterDeckTest, TheMembersRoleMustBeAllowedToUseIt) {
    auto& captainOnly = Get<CharacterDeck>("deck_kim_captain");
    Kim().UpdateCharacterDecks();
    EXPECT_EQ(captainOnly.CurrentState(), DeckState::DEACTIVATED);

    // The captain flag is the one thing changed between the two refreshes, so it alone accounts
    // for the deck switching on.
    Kim().RuntimeData().SetIsCaptain(true);
    Kim().UpdateCharacterDecks();
    EXPECT_TRUE(captainOnly.IsActive());
}

TEST_F(CharacterDeckTest, HandsTheMemberToTheDrawnEvent) {
    const CharacterParameter parameter = KimDeck().GetCharacterParameter();
    EXPECT_EQ(parameter.Name, "StatusCharacter");
    EXPECT_EQ(parameter.Character, &Kim());
}

// A new run takes back the authored hold, whichever way the last run changed it.
TEST_F(CharacterDeckTest, ANewRunTakesBackTheAuthoredHold) {
    struct Case {
        const char* Deck;
        bool Authored;
    };
    for (const Case& c : {Case{"deck_kim", false}, Case{"deck_held", true}}) {
        SCOPED_TRACE(c.Deck);
        auto& deck = Get<CharacterDeck>(c.Deck);
        // The flip below is a real change only if the deck starts from its authored value, so the
        // test stops here when it does not.
        ASSERT_EQ(deck.IsDeckOnHold(), c.Authored);
        deck.SetDeckOnHold(!c.Authored);
        deck.ResetData();
        EXPECT_EQ(deck.IsDeckOnHold(), c.Authored);
    }
}

// The crew list refreshes its members' decks every night, and stops once it is gone.
TEST_F(CharacterDeckTest, TheCrewRefreshesItsDecksEveryNight) {
    Get<CharacterList>("crew").AddCharToList(&Kim());
    Give({"status_sick"});
    KimDeck().ResetData();

    platform::Time time;
    platform::RoutineScheduler routines{time};
    auto& pipeline = Get<EndOfDayListenerList>("pipeline");
    // The deck is read straight after Start with no time advanced, so the refresh has to happen in
    // the first step of the routine.
    routines.Start(pipeline.NotifyEndOfDay());
    EXPECT_TRUE(KimDeck().IsActive());

    Get<CharacterList>("crew").OnDisable();
    // Without status_sick a refresh would switch the deck off, as the table above shows. That it
    // stays on means the disabled crew list no longer answers the notification.
    Kim().ResetStatuses();
    routines.Start(pipeline.NotifyEndOfDay());
    EXPECT_TRUE(KimDeck().IsActive());
}

} // namespace
