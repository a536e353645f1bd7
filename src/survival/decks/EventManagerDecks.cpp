/*
 * Passes deck registration, removal and event updates on to the active-decks list, and keeps the
 * current-planet pointer in step when the deck is a planet. Both are references to state held
 * elsewhere, so changes here show there at once.
 */
#include "survival/decks/EventManagerDecks.h"

#include "platform/log/Log.h"
#include "survival/decks/ActiveDecksListenerList.h"
#include "survival/decks/PlanetDeck.h"

namespace quelvar {

using platform::Log;

void EventManagerDecks::RegisterDeckInListenerList(Deck& deck) {
    if (auto* planet = dynamic_cast<PlanetDeck*>(&deck)) {
        // The first planet wins: another one only logs a warning, yet it still joins the active
        // list below.
        if (!_currentPlanet)
            _currentPlanet = planet;
        else
            Log::Warning("We're already on the planet. We can't land on another one.");
    }
    _activeDecks.RegisterDeckInListenerList(deck);
}

void EventManagerDecks::UnregisterDeckFromListenerList(Deck& deck) {
    if (auto* planet = dynamic_cast<PlanetDeck*>(&deck); planet && _currentPlanet) {
        if (_currentPlanet == planet)
            _currentPlanet = nullptr;
        else
            Log::Warning(
                "We're trying to remove other planet deck than the planet we're on right now. This is "
                "not expected behaviour and should be debugged.");
    }
    _activeDecks.UnregisterDeckListenerList(deck);
}

void EventManagerDecks::UpdateEventInDecks(const SurvivalEvent& survivalEvent) {
    _activeDecks.UpdateEventInDecks(survivalEvent);
}

const std::vector<Deck*>& EventManagerDecks::ActiveDecks() const {
    return _activeDecks.ActiveDecks();
}

} // namespace quelvar
