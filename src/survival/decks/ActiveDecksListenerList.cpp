/*
 * Keeps the list of active decks in memory and stores it in the save as the decks' identifiers. A
 * deck enters through registration, which may recalculate it first, or through loading, which
 * looks its identifier up in the save event. State changes of an event are passed on to the listed
 * decks, and each sorts its own entries.
 */
#include "survival/decks/ActiveDecksListenerList.h"

#include "core/save/SaveEvent.h"
#include "graph/events/EventTagList.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "survival/decks/Deck.h"

#include <algorithm>

namespace quelvar {

void ActiveDecksListenerList::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent);
    reader.Reference("_eventTagList", _eventTagList);
}

void ActiveDecksListenerList::OnDisable() {
    _activeDecks.clear();
    Unregister();
}

void ActiveDecksListenerList::RegisterDeckInListenerList(Deck& deck) {
    // A deck already listed returns here, so registering it again neither moves nor recalculates
    // it.
    if (std::ranges::find(_activeDecks, &deck) != _activeDecks.end()) return;
    if (_eventTagList && !_eventTagList->EventTags().empty()) deck.Recalculate(_eventTagList->EventTags());
    _activeDecks.push_back(&deck);
}

void ActiveDecksListenerList::UnregisterDeckListenerList(const Deck& deck) {
    std::erase(_activeDecks, &deck);
}

void ActiveDecksListenerList::UpdateEventInDecks(const SurvivalEvent& survivalEvent) {
    // A deck without an entry for this event ignores the call.
    for (Deck* deck : _activeDecks)
        deck->UpdateEventInArraysBasingOnItsState(survivalEvent);
}

std::string ActiveDecksListenerList::Serialize() const {
    StringListWrapper record;
    for (const Deck* deck : _activeDecks)
        record.List.push_back(deck->Guid());
    return platform::json::ToJson(record);
}

void ActiveDecksListenerList::Deserialize(const std::string& jsonData) {
    const auto record = platform::json::FromJson<StringListWrapper>(jsonData);
    // Identifiers are resolved through the save event, so without one the list stays as it is.
    if (!_saveEvent) return;
    // Per identifier: one deck gone from the content must not leave the later ones out of the list.
    for (const auto& id : record.List) {
        // The cast gives null both for an unknown identifier and for an object that is not a deck.
        // A deck found here only joins the list; its entries are not sorted.
        if (auto* deck = dynamic_cast<Deck*>(_saveEvent->FindReferenceObjectByID(id)))
            _activeDecks.push_back(deck);
        else
            platform::Log::Warning("Saved active deck {0} names no deck; it is left out", id);
    }
}

void ActiveDecksListenerList::Register() {
    if (_saveEvent) _saveEvent->RegisterListener(*this);
}

void ActiveDecksListenerList::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

} // namespace quelvar
