/*
 * Keeps the run's list of items, finds entries by id or by kind, and saves the list as item ids.
 * Enabling registers it with the save event, or fills it from the authored basic items when there
 * is none. Loading a save rebuilds the list by resolving each id through that same event. The list
 * holds plain pointers and owns none of the items.
 */
#include "survival/items/ItemList.h"

#include "core/save/SaveEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/errors/EngineException.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Item.h"
#include "survival/items/Remedium.h"

#include <algorithm>

namespace quelvar {

void ItemList::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent, true);
    reader.ReferenceList("_basicItems", _basicItems);
}

IItem* ItemList::GetItemOfId(std::string_view itemId) const {
    const auto found =
        std::ranges::find_if(Items, [itemId](const IItem* item) { return item && item->ItemId() == itemId; });
    return found == Items.end() ? nullptr : *found;
}

template <typename Kind> std::vector<Kind*> ItemList::ItemsOfKind() const {
    std::vector<Kind*> found;
    for (auto* item : Items) {
        // The cast gives null for empty entries and for other kinds, so both drop out; classes
        // derived from Kind pass too. List order is kept.
        if (auto* ofKind = dynamic_cast<Kind*>(item)) found.push_back(ofKind);
    }
    return found;
}

std::vector<Item*> ItemList::GetItems() const {
    return ItemsOfKind<Item>();
}

std::vector<Remedium*> ItemList::GetRemedies() const {
    return ItemsOfKind<Remedium>();
}

std::vector<ConsumableRemedium*> ItemList::GetConsumableRemedies() const {
    return ItemsOfKind<ConsumableRemedium>();
}

std::string ItemList::Serialize() const {
    ItemsListWrapper record;
    for (const auto* item : Items) {
        // Empty entries are left out, so positions in the record can differ from positions in
        // Items.
        if (item) record.ItemsIDs.push_back(item->ItemId());
    }
    return platform::json::ToJson(record);
}

void ItemList::Deserialize(const std::string& jsonData) {
    // The loaded list replaces the current one; without this, restored items would be appended to
    // those already there.
    Items.clear();
    if (!_saveEvent)
        throw platform::EngineException("Item list " + Guid() + " has no save event to resolve item ids");
    // A save of version 3 gets the basic items and its record is not parsed; version 4 is the
    // first one read.
    if (_saveEvent->SaveVersion() < FIRST_SAVE_VERSION_WITH_ITEMS) {
        ResetData();
        return;
    }
    const auto record = platform::json::FromJson<ItemsListWrapper>(jsonData);
    for (const auto& itemId : record.ItemsIDs) {
        // An item of another content version costs only its own entry.
        if (auto* item = dynamic_cast<IItem*>(_saveEvent->FindReferenceObjectByID(itemId))) {
            Items.push_back(item);
        } else {
            SaveEvent::SkipUnknownEntry(itemId);
        }
    }
}

void ItemList::Register() {
    if (_saveEvent) {
        _saveEvent->RegisterListener(*this);
    } else {
        // With no save event to register with, the starting list has to be filled here.
        ResetData();
    }
}

void ItemList::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

} // namespace quelvar
