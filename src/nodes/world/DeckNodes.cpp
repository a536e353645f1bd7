/*
 * Runs the deck nodes: ReadDeck settles which deck is meant, then the node switches it, reports
 * its state or draws from it. Failures surface as exceptions carrying the node's ID.
 */
#include "nodes/world/DeckNodes.h"

#include "graph/events/SurvivalEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "survival/decks/Deck.h"

#include <stdexcept>

namespace quelvar {

namespace {

[[noreturn]] void Fail(const char* message, std::string_view nodeId) {
    throw std::runtime_error(platform::Log::Format(message, nodeId));
}

// Meant for a deck that is off, since it ends switched off on every path, including a draw that
// gives null.
SurvivalEvent* DrawSwitchedOn(Deck& deck) {
    deck.SetActive(true);
    // Off again also when the activation's condition graphs fail.
    try {
        SurvivalEvent* drawn = deck.GetRandomEvent();
        deck.SetActive(false);
        return drawn;
    } catch (...) {
        deck.SetActive(false);
        throw;
    }
}

} // namespace

void DeckNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_deck", _deck);
}

Deck& DeckNode::ReadDeck(int32_t deckInputIndex, NodeCanvas& canvas) {
    // The input is read into the authored field, so a deck taken from it stays in the node for
    // later calls.
    GetInputValue(Input(deckInputIndex), _deck, canvas);
    if (!_deck) Fail(DECKS_NULL_OR_NOT_CONNECTED_ERROR, GetID());
    return *_deck;
}

void DeckSwitchNode::Execute(NodeCanvas& canvas) {
    ReadDeck(DECK_INPUT_INDEX, canvas).SetActive(Activates());
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

NodeValue IsDeckActiveNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != IS_ACTIVE_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    return ReadDeck(DECK_INPUT_INDEX, canvas).IsActive();
}

NodeValue GetRandomEventFromDeckNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != EVENT_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    Deck& deck = ReadDeck(DECK_INPUT_INDEX, canvas);
    // A deck that is already on is drawn from directly; going through DrawSwitchedOn would leave
    // it off afterwards.
    SurvivalEvent* drawn = deck.IsActive() ? deck.GetRandomEvent() : DrawSwitchedOn(deck);
    if (!drawn) Fail(NO_EVENTS_AVAILABLE_ERROR, GetID());
    return NodeValue(drawn);
}

} // namespace quelvar
