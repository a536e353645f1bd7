/*
 * Gathers the lookups and small item helpers that the item nodes share. The accessors take the
 * calling node's ID so that a failed lookup can name the node, and StoreOf builds on ItemsOf to
 * fail the same way. The kind tests use dynamic_cast, so a subclass counts as its base kind.
 */
#include "nodes/items/ItemAccess.h"

#include "graph/events/ExpeditionEvent.h"
#include "graph/runtime/SceneService.h"
#include "outcomes/stats/StatsManager.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Item.h"
#include "survival/items/ItemManager.h"
#include "survival/items/Remedium.h"

namespace quelvar {

ItemManager& ItemsOf(std::string_view nodeId) {
    ItemManager* items = ItemManager::Instance();
    // This call must not return, since the next line dereferences the pointer.
    if (!items) ThrowSceneServiceMissing("ItemManager", nodeId);
    return *items;
}

PlayerResources& StoreOf(std::string_view nodeId) {
    return ItemsOf(nodeId).GetPlayerResources();
}

QuelvarEventManager& LinesOf(std::string_view nodeId) {
    return QuelvarEventManager::Get(nodeId);
}

bool IsDurable(const IItem& item) {
    return dynamic_cast<const Item*>(&item) != nullptr;
}

bool IsRemedy(const IItem& item) {
    return dynamic_cast<const Remedium*>(&item) != nullptr;
}

bool IsConsumable(const IItem& item) {
    return dynamic_cast<const ConsumableRemedium*>(&item) != nullptr;
}

// Keeps the order, duplicates and null entries of the input; callers filter beforehand.
std::shared_ptr<ObjectList> NewItemList(const std::vector<IItem*>& items) {
    auto list = std::make_shared<ObjectList>();
    list->Elements.reserve(items.size());
    for (IItem* item : items)
        list->Elements.emplace_back(item);
    return list;
}

void RecordCollected(const IItem& item, const NodeCanvas& canvas) {
    StatsManager* stats = StatsManager::Instance();
    // A missing journal is no error here, unlike a missing item manager: the entry is dropped.
    if (!stats) return;
    ItemCollectedStatsEntry entry;
    entry.ItemId = item.ItemId();
    entry.FromExpedition = dynamic_cast<const ExpeditionEvent*>(&canvas) != nullptr;
    stats->AddItemCollectedStatsEntry(std::move(entry));
}

} // namespace quelvar
