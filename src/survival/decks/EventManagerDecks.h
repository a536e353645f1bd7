#pragma once

#include "survival/decks/DeckListenerService.h"

#include <vector>

namespace quelvar {

class ActiveDecksListenerList;
class PlanetDeck;
class SurvivalEvent;

// The survival event manager's deck entries: the active decks, and the
// current planet that switching a planet deck on or off lands on or leaves.
// The planet is kept by whoever owns the expedition's runtime data.
class EventManagerDecks : public IDeckListenerService {
public:
    EventManagerDecks(ActiveDecksListenerList& activeDecks, PlanetDeck*& currentPlanet)
        : _activeDecks(activeDecks), _currentPlanet(currentPlanet) {}

    void RegisterDeckInListenerList(Deck& deck) override;
    void UnregisterDeckFromListenerList(Deck& deck) override;
    void UpdateEventInDecks(const SurvivalEvent& survivalEvent);
    const std::vector<Deck*>& ActiveDecks() const;

private:
    ActiveDecksListenerList& _activeDecks;
    PlanetDeck*& _currentPlanet;
};

} // namespace quelvar
