/*
 * Checks how a deck spreads its events over its active, discarded, junked, forbidden and
 * not-to-draw lists. Sorting looks at three things: the event's state, its conditions, which the
 * tests steer through one gate, and the tags forbidden for the run. The lists are not live views:
 * a changed state or gate shows up after a sort, a recalculation or an update of that event. The
 * last tests reach the same sorting by switching the deck on, which also joins it to the active
 * decks.
 */
#include "survival/decks/DeckFixture.h"

#include "graph/events/EventTag.h"
#include "graph/events/EventTagList.h"
#include "graph/events/SingleGraphEvents.h"

#include <stdexcept>

using namespace quelvar;
using namespace quelvar::testing;

namespace {

class DeckSortingTest : public DeckTest {
protected:
    // Gives the events a start in which two react to the gate and two to the storm tag, with
    // ev_storm_gated reacting to both. Its state is DISCARDED, so its way back leads to another
    // list than that of the three active ones.
    DeckSortingTest() {
        SetStates({{"ev_a", State::ACTIVE},
                   {"ev_storm", State::ACTIVE},
                   {"ev_storm_gated", State::DISCARDED},
                   {"ev_gated", State::ACTIVE}});
    }

    Deck& Tags() const { return DeckOf("deck_tags"); }
    ConditionEvent& Gate() const { return Get<ConditionEvent>("cond_gate"); }
    std::vector<EventTag*> Storm() const { return {&Get<EventTag>("tag_storm")}; }
    std::vector<SurvivalEvent*> Events(std::initializer_list<std::string_view> guids) const {
        std::vector<SurvivalEvent*> events;
        for (auto guid : guids)
            events.push_back(&Event(guid));
        return events;
    }
};

TEST_F(DeckSortingTest, SortsByStateAndSetsAsideWhatTheConditionsRefuse) {
    // With the gate shut, ev_gated and ev_storm_gated are set aside whatever their state, which is
    // why the discarded list ends up empty.
    Gate().SetResult(false);
    Tags().AssignEventsToArraysBasingOrTheyState();

    EXPECT_EQ(EventsOf(Tags().ActiveEvents()), Events({"ev_a", "ev_storm"}));
    EXPECT_TRUE(Tags().DiscardedEvents().empty());
    EXPECT_EQ(EventsOf(Tags().NotToDrawnEvents()), Events({"ev_storm_gated", "ev_gated"}));
}

TEST_F(DeckSortingTest, AStateOutsideTheDecksIsAnError) {
    Event("ev_gated").SetCurrentState(State::NONE);
    EXPECT_THROW(Tags().AssignEventsToArraysBasingOrTheyState(), std::out_of_range);
}

// A tag forbidden holds its events apart; allowed again they go back to the
// list of their state, except one its conditions refuse, which stays forbidden.
TEST_F(DeckSortingTest, ForbiddenTagsHoldEventsApartUntilAllowedAgain) {
    // The deck has not been sorted yet, so the recalculation has to fill the lists as well as
    // apply the tag. The gate still lets events through here, so ev_gated counts as active.
    Tags().Recalculate(Storm());
    EXPECT_EQ(EventsOf(Tags().ActiveEvents()), Events({"ev_a", "ev_gated"}));
    EXPECT_TRUE(Tags().DiscardedEvents().empty());
    EXPECT_EQ(EventsOf(Tags().ForbiddenEvents()), Events({"ev_storm", "ev_storm_gated"}));

    // Still forbidden: a new sorting keeps them out.
    Tags().AssignEventsToArraysBasingOrTheyState();
    EXPECT_EQ(EventsOf(Tags().ActiveEvents()), Events({"ev_a", "ev_gated"}));

    // The gate shuts just as the tag is allowed again. ev_storm returns to the active list,
    // ev_gated leaves it, and ev_storm_gated stands in both the forbidden and the not-to-draw
    // list.
    Gate().SetResult(false);
    Tags().Recalculate({});
    EXPECT_EQ(EventsOf(Tags().ActiveEvents()), Events({"ev_a", "ev_storm"}));
    EXPECT_EQ(EventsOf(Tags().ForbiddenEvents()), Events({"ev_storm_gated"}));
    EXPECT_EQ(EventsOf(Tags().NotToDrawnEvents()), Events({"ev_gated", "ev_storm_gated"}));

    // No tag changes this time. A further recalculation tries the held event again, and with the
    // gate open it goes to the discarded list, where its state belongs.
    Gate().SetResult(true);
    Tags().Recalculate({});
    EXPECT_TRUE(Tags().ForbiddenEvents().empty());
    EXPECT_EQ(EventsOf(Tags().DiscardedEvents()), Events({"ev_storm_gated"}));
}

TEST_F(DeckSortingTest, MovesOneEventToTheListOfItsState) {
    Tags().AssignEventsToArraysBasingOrTheyState();
    SurvivalEvent& storm = Event("ev_storm");

    // The same update runs twice; the second must not add ev_storm to the junked list again.
    storm.SetCurrentState(State::JUNKED);
    Tags().UpdateEventInArraysBasingOnItsState(storm);
    Tags().UpdateEventInArraysBasingOnItsState(storm);
    EXPECT_EQ(EventsOf(Tags().ActiveEvents()), Events({"ev_a", "ev_gated"}));
    EXPECT_EQ(EventsOf(Tags().JunkedEvents()), Events({"ev_storm"}));

    // An event the deck does not hold changes nothing; a bad state is an error.
    Tags().UpdateEventInArraysBasingOnItsState(Event("ev_b"));
    // The deck holds ev_storm, so its state is looked up, and NONE has no list to go to.
    storm.SetCurrentState(State::NONE);
    EXPECT_THROW(Tags().UpdateEventInArraysBasingOnItsState(storm), std::out_of_range);
}

TEST_F(DeckSortingTest, SwitchingOnJoinsTheActiveDecksAndSortsOnlyOnce) {
    Deck& deck = Tags();
    deck.SetActive(true);
    EXPECT_TRUE(deck.IsActive());
    EXPECT_EQ(ActiveDecks().ActiveDecks(), std::vector<Deck*>{&deck});
    // The three are ev_a, ev_storm and ev_gated: switching on has sorted the deck without a
    // separate call.
    EXPECT_EQ(deck.ActiveEvents().size(), 3u);

    // The event changes behind the deck's back. A new sorting would leave 2 active events, so the
    // unchanged 3 shows that the second switch did nothing.
    Event("ev_a").SetCurrentState(State::JUNKED);
    deck.SetActive(true);
    EXPECT_EQ(deck.ActiveEvents().size(), 3u) << "switched on again, the deck was sorted again";
    EXPECT_EQ(ActiveDecks().ActiveDecks().size(), 1u);

    deck.SetActive(false);
    EXPECT_EQ(deck.CurrentState(), DeckState::DEACTIVATED);
    EXPECT_TRUE(ActiveDecks().ActiveDecks().empty());
}

TEST_F(DeckSortingTest, JoiningWhileTagsAreForbiddenRecalculates) {
    // The tag is on the run's list before the deck is switched on, so joining the active decks has
    // to apply it.
    Get<EventTagList>("tagList_run").AddTag(Storm()[0]);
    Tags().SetActive(true);
    EXPECT_EQ(EventsOf(Tags().ForbiddenEvents()), Events({"ev_storm", "ev_storm_gated"}));

    // The active decks move a started event in every deck that holds it.
    SurvivalEvent& a = Event("ev_a");
    a.SetCurrentState(State::DISCARDED);
    ActiveDecks().UpdateEventInDecks(a);
    EXPECT_EQ(EventsOf(Tags().DiscardedEvents()), Events({"ev_a"}));
}

TEST_F(DeckSortingTest, SwitchingNeedsTheEventManager) {
    // The fixture's destructor uninstalls the same entries again, so Uninstall has to accept
    // entries that are already out.
    DeckListenerService::Uninstall(*entries);
    EXPECT_THROW(Tags().SetActive(true), platform::EngineException);
    // The failed switch leaves the state as it was, so the deck does not count as on without
    // having joined the active decks.
    EXPECT_EQ(Tags().CurrentState(), DeckState::DEACTIVATED);
}

} // namespace
