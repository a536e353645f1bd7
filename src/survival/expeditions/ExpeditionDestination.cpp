/*
 * Keeps a destination's authored values apart from the state of the current run, and saves only
 * the latter. Load fills the authored part, ResetData copies the changeable values from it, and
 * Deserialize then lays a saved record over that copy. Threats and items are saved by identifier
 * and found again through the save event.
 */
#include "survival/expeditions/ExpeditionDestination.h"

#include "core/save/SaveEvent.h"
#include "graph/events/ExpeditionEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "survival/items/IItem.h"
#include "survival/items/Resource.h"

namespace quelvar {

using platform::Log;

void ExpeditionDestination::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent);
    auto data = reader.Nested("_staticData");
    _staticData.Id = data->Optional<std::string>("_id");
    _staticData.Name.Term = data->Optional<std::string>("_name");
    _staticData.Description.Term = data->Optional<std::string>("_description");
    data->ReferenceList("_itemsToFind", _staticData.ItemsToFind);
    data->ReferenceList("_resourcesToFind", _staticData.ResourcesToFind);
    data->ReferenceList("_threats", _staticData.Threats);
    _staticData.AmountOfClocks = data->Optional<int>("_amountOfClocks");
    _staticData.Sprite = AuthoredSprite::Read(*data, "_destinationSprite");
    data->Reference("_event", _staticData.Event);
    _staticData.Enabled = data->Optional<bool>("_enabled", true);
    _staticData.RequiredSystemLevel = data->Optional<int>("_requiredSystemLevel", 1);
    _staticData.Visited = data->Optional<bool>("_visited", false);
}

void ExpeditionDestination::ResetData() {
    _dynamicData.Enabled = _staticData.Enabled;
    // A new list: graphs may still hold the last run's.
    _dynamicData.Threats = std::make_shared<ThreatNodeList>(_staticData.Threats);
    _dynamicData.Items = _staticData.ItemsToFind;
    _dynamicData.Visited = _staticData.Visited;
}

std::string ExpeditionDestination::Serialize() const {
    ExpeditionDestinationWrapper record{_dynamicData.Enabled, _dynamicData.Visited, {}, {}};
    // Null entries are passed over, so they are not written and are gone after a load.
    for (const auto* threat : _dynamicData.Threats->Elements)
        if (threat) record.Threats.push_back(threat->ID());
    for (const auto* item : _dynamicData.Items)
        if (item) record.Items.push_back(item->ItemId());
    return platform::json::ToJson(record);
}

// An empty identifier gets no special treatment here, as Serialize writes identifiers only for
// entries that exist. No save event, an unknown identifier and an object of the wrong type each
// give a warning and null.
template <typename T> T* ExpeditionDestination::Resolve(const std::string& id, std::string_view field) const {
    auto* found = dynamic_cast<T*>(_saveEvent ? _saveEvent->FindReferenceObjectByID(id) : nullptr);
    if (!found)
        Log::Warning("Expedition destination {0}: {1} names '{2}', which the game does not know; left out",
                     Guid(), field, id);
    return found;
}

void ExpeditionDestination::Deserialize(const std::string& jsonData) {
    const auto record = platform::json::FromJson<ExpeditionDestinationWrapper>(jsonData);
    _dynamicData.Enabled = record.Enabled;
    _dynamicData.Visited = record.Visited;
    // The list is emptied in place, not replaced as in ResetData, so whoever already shares it
    // sees the loaded threats.
    _dynamicData.Threats->Elements.clear();
    for (const auto& id : record.Threats)
        if (auto* threat = Resolve<ExpeditionThreat>(id, "Threats"))
            _dynamicData.Threats->Elements.push_back(threat);
    // Older saves did not keep the items to find: the authored ones stay.
    if (!_saveEvent || _saveEvent->SaveVersion() < ITEMS_RECORD_VERSION) return;
    // From here on the record's list counts even when it is empty: that leaves nothing to find,
    // not the authored items.
    _dynamicData.Items.clear();
    for (const auto& id : record.Items)
        if (auto* item = Resolve<IItem>(id, "Items")) _dynamicData.Items.push_back(item);
}

void ExpeditionDestination::Register() {
    if (_saveEvent) {
        _saveEvent->RegisterListener(*this);
    } else {
        // Without a save event the destination still works from its authored values, but it is not
        // registered for saving.
        Log::Info("Expedition destination {0} has not set SaveEvent", Guid());
    }
}

void ExpeditionDestination::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

} // namespace quelvar
