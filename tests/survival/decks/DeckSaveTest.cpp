/*
 * Checks the records that decks and the active-deck list write, the load that reads them back, and
 * the reset for a new game. A deck's own state and its place in the active list are saved
 * separately, so the tests look at both after a load or a reset.
 */
#include "survival/decks/DeckFixture.h"

#include "graph/events/EventTagList.h"
#include "survival/decks/CharacterDeck.h"

#include <string>

using namespace quelvar;
using namespace quelvar::testing;

namespace {

class DeckSaveTest : public DeckTest {
protected:
    void Load(const std::string& text) const {
        // The order is fixed: the text is stored, sent to the assets, and then the load is
        // finished. Callers look at the decks after all three steps.
        Save().SetLoadedData(text);
        EXPECT_TRUE(Save().SendData());
        Save().FinishLoad();
    }
};

TEST_F(DeckSaveTest, WritesTheRecordsWithTheirKeys) {
    DeckOf("deck_weights").SetActive(true);
    // This deck is put on hold without being switched, so its record pairs the off state, 2, with
    // a hold of true; a deck switched on writes 1.
    Get<CharacterDeck>("deck_kim").SetDeckOnHold(true);
    DeckOf("deck_tags").SetActive(true);

    EXPECT_EQ(DeckOf("deck_weights").Serialize(), R"({"CurrentState":1})");
    EXPECT_EQ(Get<CharacterDeck>("deck_kim").Serialize(), R"({"CurrentState":2,"IsOnHold":true})");
    EXPECT_EQ(ActiveDecks().Serialize(), R"({"List":["deck_weights","deck_tags"]})");
}

// The decks' states come back from their own records; only the list's record
// puts decks back among the active ones, in saved order.
TEST_F(DeckSaveTest, ALoadRestoresStatesAndTheActiveDecksSeparately) {
    Load(
        R"({deck_weights:{"CurrentState":1},deck_light:{"CurrentState":1},deck_kim:{"CurrentState":1,"IsOnHold":true},)"
        R"(active_decks:{"List":["deck_kim","deck_weights"]},SAVE_VERSION:{"Version":4}})");

    // deck_light is on by its own record but is not named in the list's record, so it is missing
    // from the active decks below.
    EXPECT_TRUE(DeckOf("deck_light").IsActive());
    EXPECT_TRUE(Get<CharacterDeck>("deck_kim").IsDeckOnHold());
    EXPECT_EQ(ActiveDecks().ActiveDecks(),
              (std::vector<Deck*>{&DeckOf("deck_kim"), &DeckOf("deck_weights")}));
}

TEST_F(DeckSaveTest, ANewGameSwitchesEveryDeckOffAndEmptiesTheList) {
    DeckOf("deck_weights").SetActive(true);
    Save().ResetGame();
    EXPECT_EQ(DeckOf("deck_weights").CurrentState(), DeckState::DEACTIVATED);
    // The reset empties the deck's sorted lists too, not just its state.
    EXPECT_TRUE(DeckOf("deck_weights").ActiveEvents().empty());
    EXPECT_TRUE(ActiveDecks().ActiveDecks().empty());
}

} // namespace
