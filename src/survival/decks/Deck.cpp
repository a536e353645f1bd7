/*
 * Sorts a deck's weighted entries into lists by the state of their events and draws a random event
 * from them. The lists hold pointers into _survivalEvents, so that vector must not be resized once
 * they are filled. SetActive joins or leaves the event manager's active decks and sorts on
 * joining; Recalculate sorts too and then applies the forbidden tags. An entry held as forbidden
 * is skipped by later sortings until Recalculate lets it go or the deck is reset. Draws try the
 * active entries first and fall back on the discarded ones.
 */
#include "survival/decks/Deck.h"

#include "core/save/SaveEvent.h"
#include "graph/events/SurvivalEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "survival/decks/DeckListenerService.h"
#include "survival/decks/DeckRecords.h"

#include <algorithm>
#include <stdexcept>

namespace quelvar {

using platform::Log;
using State = SurvivalEvent::EEventState;

namespace {

bool Weighs(const Deck::Entry& entry) {
    return entry.Probability() >= Deck::MIN_EVENT_PROBABILITY;
}

bool Contains(const Deck::EntryList& entries, const Deck::Entry* entry) {
    return std::ranges::find(entries, entry) != entries.end();
}

// Empty slots on either side (an unresolved saved tag, a broken reference) match nothing.
bool CarriesAny(const SurvivalEvent& survivalEvent, const std::vector<EventTag*>& tags) {
    return std::ranges::any_of(survivalEvent.Tags(), [&tags](const EventTag* tag) {
        return tag && std::ranges::find(tags, tag) != tags.end();
    });
}

// Walks from the last entry to the first and moves those carrying a forbidden tag into forbidden.
void HoldApartForbidden(Deck::EntryList& entries, Deck::EntryList& forbidden,
                        const std::vector<EventTag*>& tags) {
    // Going backwards, an erase shifts only entries already visited. The test comes before the
    // decrement, so an empty list never enters the loop and index 0 is still handled. Forbidden
    // entries are therefore added in reverse: from A, B, C with A and C tagged, C is added before
    // A.
    for (auto index = entries.size(); index-- > 0;) {
        Deck::Entry* entry = entries[index];
        if (!CarriesAny(*entry->GetSurvivalEvent(), tags)) continue;
        if (!Contains(forbidden, entry)) forbidden.push_back(entry);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

} // namespace

void Deck::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent);
    _deckProbability = reader.Optional<float>("_deckProbability");
    auto entries = reader.NestedList("_survivalEvents");
    // Sized once, so that the entries stay where their references will be bound.
    _survivalEvents.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        _survivalEvents[i].Load(*entries[i]);
}

void Deck::SetActive(bool activate) {
    const DeckState target = activate ? DeckState::ACTIVATED : DeckState::DEACTIVATED;
    // A new deck is in NONE, which equals neither target, so its first call goes through even when
    // it switches the deck off.
    if (_currentState == target) return;
    // Fetched before the state changes, so a lookup that throws leaves the deck as it was.
    auto& listeners = DeckListenerService::Get(activate ? "EventManager.RegisterDeckInListenerList"
                                                        : "EventManager.UnregisterDeckFromListenerList");
    _currentState = target;
    if (activate) {
        // Registering first is fine for the sorting below: entries that a recalculation during
        // registration put in the forbidden list are skipped there, not brought back.
        listeners.RegisterDeckInListenerList(*this);
        AssignEventsToArraysBasingOrTheyState();
    } else {
        listeners.UnregisterDeckFromListenerList(*this);
    }
}

Deck::EntryList& Deck::ListOfState(const Entry& entry) {
    switch (entry.GetSurvivalEvent()->CurrentState()) {
    case State::ACTIVE:
        return _activeEvents;
    case State::DISCARDED:
        return _discardedEvents;
    case State::JUNKED:
        return _junkedEvents;
    default:
        throw std::out_of_range(Log::Format("Survival event {0} has the state {1}, which no deck list holds",
                                            entry.GetSurvivalEvent()->Name(),
                                            static_cast<int>(entry.GetSurvivalEvent()->CurrentState())));
    }
}

bool Deck::SortEntry(Entry& entry) {
    if (!entry.GetSurvivalEvent()->CanBeDrawn(false)) {
        _notToDrawnEvents.push_back(&entry);
        return false;
    }
    ListOfState(entry).push_back(&entry);
    return true;
}

void Deck::AssignEventsToArraysBasingOrTheyState() {
    _activeEvents.clear();
    _discardedEvents.clear();
    _junkedEvents.clear();
    _notToDrawnEvents.clear();
    for (Entry& entry : _survivalEvents) {
        // Entries without an event enter no list, which lets the code working on the lists use the
        // event without a null check.
        if (!entry.GetSurvivalEvent()) {
            Log::Error("There is \"None\" event in {0} deck that was being activated.", Name());
            continue;
        }
        if (Contains(_forbiddenEvents, &entry)) continue;
        SortEntry(entry);
    }
}

void Deck::Recalculate(const std::vector<EventTag*>& forbiddenTags) {
    AssignEventsToArraysBasingOrTheyState();
    // Only the two lists that GetRandomEvent draws from are filtered; junked and not-drawn entries
    // stay where the sorting put them.
    HoldApartForbidden(_activeEvents, _forbiddenEvents, forbiddenTags);
    HoldApartForbidden(_discardedEvents, _forbiddenEvents, forbiddenTags);
    // Frees entries whose tags are no longer forbidden. With A tagged X and B tagged Y both held,
    // and only Y forbidden now, B stays while A goes to the list of its state and leaves this one.
    // The walk runs backwards because of the erase.
    for (auto index = _forbiddenEvents.size(); index-- > 0;) {
        Entry* entry = _forbiddenEvents[index];
        if (CarriesAny(*entry->GetSurvivalEvent(), forbiddenTags)) continue;
        // Still refused by its conditions: listed as not drawn and kept forbidden.
        if (SortEntry(*entry))
            _forbiddenEvents.erase(_forbiddenEvents.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void Deck::UpdateEventInArraysBasingOnItsState(const SurvivalEvent& survivalEvent) {
    Entry* entry = FindDeckEvent(survivalEvent);
    if (!entry) return;
    const State state = survivalEvent.CurrentState();
    // The entry is taken out of the lists that do not match its state and left in the one that
    // does, so an event whose state has not changed keeps its place.
    if (state != State::ACTIVE) std::erase(_activeEvents, entry);
    if (state != State::DISCARDED) std::erase(_discardedEvents, entry);
    if (state != State::JUNKED) std::erase(_junkedEvents, entry);
    EntryList& target = ListOfState(*entry);
    if (!Contains(target, entry)) target.push_back(entry);
}

Deck::Entry* Deck::FindDeckEvent(const SurvivalEvent& survivalEvent) {
    const auto found = std::ranges::find_if(_survivalEvents, [&survivalEvent](const Entry& entry) {
        return entry.GetSurvivalEvent() == &survivalEvent;
    });
    // Points into the deck's own vector, at the first entry holding the event.
    return found == _survivalEvents.end() ? nullptr : &*found;
}

SurvivalEvent* Deck::GetRandomEvent() const {
    // Active entries weighing 0 and 0.0005 are both under the minimum, so the discarded list
    // becomes the pool, and if that is empty nothing is drawn.
    const EntryList& pool = CountAvailableEvents(_activeEvents) > 0 ? _activeEvents : _discardedEvents;
    if (pool.empty()) return nullptr;
    const float sum = SumEventsProbability(pool);
    // Reached only with the discarded list, since the active one is chosen only when some entry in
    // it weighs enough. With no weight to go by, the entries get equal chances.
    if (sum <= 0.0f) return GetRandomEventBasedOnRandomIndex(pool);
    return GetRandomEventBasedOnProbability(pool, sum);
}

int Deck::CountAvailableEvents(const EntryList& entries) {
    return static_cast<int>(
        std::ranges::count_if(entries, [](const Entry* entry) { return Weighs(*entry); }));
}

float Deck::SumEventsProbability(const EntryList& entries) {
    float sum = 0.0f;
    for (const Entry* entry : entries)
        if (Weighs(*entry)) sum += entry->Probability();
    return sum;
}

SurvivalEvent* Deck::GetRandomEventBasedOnRandomIndex(const EntryList& entries) {
    if (entries.empty()) return nullptr;
    const int index = platform::Random::Range(0, static_cast<int>(entries.size()));
    // The size is passed as the upper bound, so this relies on the integer range excluding it;
    // at() throws for an index past the end.
    return entries.at(static_cast<size_t>(index))->GetSurvivalEvent();
}

SurvivalEvent* Deck::GetRandomEventBasedOnProbability(const EntryList& entries, float sum) {
    // Each weighing entry owns a stretch as long as its weight. With weights 1, 0.0005 and 3 the
    // sum is 4: a roll of 0.5 takes the first, the second is skipped, and rolls from 1 up to 4
    // take the third. The sum must come from the same list, or the chances shift.
    const float roll = platform::Random::Range(0.0f, sum);
    float total = 0.0f;
    const Entry* last = nullptr;
    for (const Entry* entry : entries) {
        if (!Weighs(*entry)) continue;
        if (total <= roll && roll < total + entry->Probability()) return entry->GetSurvivalEvent();
        total += entry->Probability();
        last = entry;
    }
    // The float range includes the sum itself, and rounding can leave the
    // running total under it: the last weighing entry takes the rest.
    return last ? last->GetSurvivalEvent() : nullptr;
}

std::string Deck::Serialize() const {
    return platform::json::ToJson(DeckCurrentStateWrapper{static_cast<int32_t>(_currentState)});
}

void Deck::Deserialize(const std::string& jsonData) {
    // Only the state is restored; the lists stay as they are until the deck is sorted or
    // recalculated.
    _currentState =
        static_cast<DeckState>(platform::json::FromJson<DeckCurrentStateWrapper>(jsonData).CurrentState);
}

void Deck::Register() {
    if (!_saveEvent) {
        Log::Info("Event {0} has not set SaveEvent", Name());
        return;
    }
    _saveEvent->RegisterListener(*this);
}

void Deck::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

void Deck::ResetData() {
    // Written directly, so a reset does not unregister the deck from the event manager.
    // DEACTIVATED rather than NONE also means that a following SetActive(false) does nothing.
    _currentState = DeckState::DEACTIVATED;
    _activeEvents.clear();
    _discardedEvents.clear();
    _junkedEvents.clear();
    _forbiddenEvents.clear();
}

} // namespace quelvar
