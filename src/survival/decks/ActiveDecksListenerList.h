#pragma once

#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"

#include <string>
#include <vector>

namespace quelvar {

class Deck;
class EventTagList;
class SaveEvent;
class SurvivalEvent;

// The decks that are on, in the order they were switched on, saved by their identifiers.
class ActiveDecksListenerList : public TZAsset, public ISaveable {
public:
    void Load(platform::AssetReader& reader) override;
    void OnEnable() override { Register(); }
    // Leaves the save file with an empty list.
    void OnDisable() override;

    const std::vector<Deck*>& ActiveDecks() const { return _activeDecks; }
    EventTagList* GetEventTagList() const { return _eventTagList; }

    // A deck joins once; with tags forbidden it is recalculated first.
    void RegisterDeckInListenerList(Deck& deck);
    void UnregisterDeckListenerList(const Deck& deck);
    // Every active deck moves the event's entry to the list of its state.
    void UpdateEventInDecks(const SurvivalEvent& survivalEvent);

    std::string Serialize() const override;
    // Appends the saved decks in saved order.
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    void ResetData() override { _activeDecks.clear(); }

private:
    SaveEvent* _saveEvent = nullptr;
    EventTagList* _eventTagList = nullptr;
    std::vector<Deck*> _activeDecks;
};

} // namespace quelvar
