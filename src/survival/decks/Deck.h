#pragma once

#include "core/base/GuidPrefixes.h"
#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "survival/decks/SurvivalEventDeckArrayElement.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quelvar {

class EventTag;
class SaveEvent;

enum class DeckState : int32_t { NONE = 0, ACTIVATED = 1, DEACTIVATED = 2 };

// An authored list of weighted survival events with a weight and an on/off
// state of its own. It sorts its entries into lists by their events' states;
// entries whose events carry a forbidden tag are held apart, and those whose
// conditions refuse them are set aside until the next sorting.
class Deck : public TZAsset, public ISaveable {
public:
    using Entry = SurvivalEventDeckArrayElement;
    using EntryList = std::vector<Entry*>;

    static constexpr std::string_view DECK_GUID_PREFIX = GuidPrefixes::DECK;
    // Lighter entries are drawn only when no entry of the pool weighs more.
    static constexpr float MIN_EVENT_PROBABILITY = 0.001f;

    std::string GuidPrefix() const override { return std::string(DECK_GUID_PREFIX); }

    void Load(platform::AssetReader& reader) override;
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }

    DeckState CurrentState() const { return _currentState; }
    float DeckProbability() const { return _deckProbability; }
    const std::vector<Entry>& SurvivalEvents() const { return _survivalEvents; }
    const EntryList& ActiveEvents() const { return _activeEvents; }
    const EntryList& DiscardedEvents() const { return _discardedEvents; }
    const EntryList& JunkedEvents() const { return _junkedEvents; }
    const EntryList& NotToDrawnEvents() const { return _notToDrawnEvents; }
    const EntryList& ForbiddenEvents() const { return _forbiddenEvents; }

    // Switching on registers the deck with the event manager's active decks
    // and sorts it; switching off unregisters it. Either call from the state
    // it already has changes nothing.
    virtual void SetActive(bool activate);
    bool IsActive() const { return _currentState == DeckState::ACTIVATED; }

    // One event by weight from the active entries, or from the discarded ones
    // when no active entry has weight; none from an empty pool.
    SurvivalEvent* GetRandomEvent() const;

    // Rebuilds the state lists from the authored entries; the forbidden list stays.
    void AssignEventsToArraysBasingOrTheyState();
    void InitializeDeck() { AssignEventsToArraysBasingOrTheyState(); }
    // Sorts, then holds apart the entries carrying a forbidden tag and lets
    // back those that carry none any more.
    void Recalculate(const std::vector<EventTag*>& forbiddenTags);
    // Moves one event's entry to the list of its current state.
    void UpdateEventInArraysBasingOnItsState(const SurvivalEvent& survivalEvent);
    Entry* FindDeckEvent(const SurvivalEvent& survivalEvent);

    bool HasActiveEvents() const { return !_activeEvents.empty(); }
    bool HasDiscardedEvents() const { return !_discardedEvents.empty(); }

    static int CountAvailableEvents(const EntryList& entries);
    static float SumEventsProbability(const EntryList& entries);
    static SurvivalEvent* GetRandomEventBasedOnRandomIndex(const EntryList& entries);
    static SurvivalEvent* GetRandomEventBasedOnProbability(const EntryList& entries, float sum);

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    void ResetData() override;

protected:
    void SetCurrentState(DeckState state) { _currentState = state; }

private:
    // The list of the entry's event state; throws std::out_of_range for a state outside 1 to 3.
    EntryList& ListOfState(const Entry& entry);
    // Appends the entry to the not-drawn list or, when its conditions allow it,
    // to the list of its state; true for the latter.
    bool SortEntry(Entry& entry);

    SaveEvent* _saveEvent = nullptr;
    DeckState _currentState = DeckState::NONE;
    float _deckProbability = 0.0f;
    std::vector<Entry> _survivalEvents;
    EntryList _activeEvents;
    EntryList _discardedEvents;
    EntryList _junkedEvents;
    EntryList _notToDrawnEvents;
    EntryList _forbiddenEvents;
};

} // namespace quelvar
