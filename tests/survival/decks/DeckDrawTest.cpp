/*
 * Checks which event a deck draws for a known roll, and what it falls back on when the active
 * events offer nothing. Each test sets the events' states, sorts the deck into its lists and then
 * draws, in that order, since the draw works on the sorted lists.
 */
#include "survival/decks/DeckFixture.h"

#include "platform/random/Random.h"
#include "platform/random/ScriptedRandom.h"

using namespace quelvar;
using namespace quelvar::testing;

namespace {

class DeckDrawTest : public DeckTest {
protected:
    // The script replaces the random source for this one draw. A roll left over fails the test, so
    // the list given also states how many rolls the draw may take.
    SurvivalEvent* Draw(Deck& deck, std::initializer_list<double> rolls) {
        platform::ScriptedRandom random(rolls);
        platform::ScopedRandomSource scoped(random);
        SurvivalEvent* drawn = deck.GetRandomEvent();
        EXPECT_EQ(random.Remaining(), 0u) << "a scripted roll was left over";
        return drawn;
    }
};

// Weights 1 and 3: the first owns [0, 1), the second [1, 4], the roll of the
// whole sum included (the float range includes it).
TEST_F(DeckDrawTest, RollsOnTheBoundariesOfTheWeights) {
    SetStates({{"ev_a", State::ACTIVE}, {"ev_b", State::ACTIVE}});
    Deck& deck = DeckOf("deck_weights");
    deck.AssignEventsToArraysBasingOrTheyState();

    const struct {
        double Roll;
        const char* Expected;
    } cases[] = {{0.0, "ev_a"}, {0.999, "ev_a"}, {1.0, "ev_b"}, {3.999, "ev_b"}, {4.0, "ev_b"}};
    // The deck is not sorted again between rows, so a draw must leave its entries in place: ev_b
    // comes up three times.
    for (const auto& c : cases) {
        SurvivalEvent* drawn = Draw(deck, {c.Roll});
        EXPECT_EQ(drawn, &Event(c.Expected)) << "roll " << c.Roll;
    }
}

TEST_F(DeckDrawTest, ActiveEntriesWithoutWeightLeaveTheDrawToTheDiscardedOnes) {
    SetStates({{"ev_a", State::ACTIVE}, {"ev_b", State::ACTIVE}, {"ev_c", State::DISCARDED}});
    Deck& deck = DeckOf("deck_light");
    deck.AssignEventsToArraysBasingOrTheyState();

    // Two events are active, yet none counts as available, so the roll of 1.5 is spent on the
    // discarded list.
    EXPECT_EQ(Deck::CountAvailableEvents(deck.ActiveEvents()), 0);
    EXPECT_EQ(Draw(deck, {1.5}), &Event("ev_c"));
    // The entry without an event was reported and skipped.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error,
                             "There is \"None\" event in Light deck that was being activated."));
}

TEST_F(DeckDrawTest, APoolOfLightEntriesIsDrawnUniformly) {
    SetStates({{"ev_a", State::DISCARDED}, {"ev_b", State::DISCARDED}, {"ev_c", State::JUNKED}});
    Deck& deck = DeckOf("deck_light");
    deck.AssignEventsToArraysBasingOrTheyState();

    // Without weights the roll is a position in the list: 0 gives the first discarded event, 1 the
    // second. The junked ev_c takes no part.
    EXPECT_EQ(Draw(deck, {0}), &Event("ev_a"));
    EXPECT_EQ(Draw(deck, {1}), &Event("ev_b"));
}

TEST_F(DeckDrawTest, AnEmptyPoolDrawsNothingAndRollsNothing) {
    SetStates({{"ev_a", State::JUNKED}, {"ev_b", State::JUNKED}});
    Deck& deck = DeckOf("deck_weights");
    deck.AssignEventsToArraysBasingOrTheyState();

    EXPECT_EQ(Draw(deck, {}), nullptr);
    // A draw that finds nothing does not bring junked events back into play; they stay in their
    // list in deck order.
    EXPECT_EQ(EventsOf(deck.JunkedEvents()), (std::vector{&Event("ev_a"), &Event("ev_b")}));
}

} // namespace
