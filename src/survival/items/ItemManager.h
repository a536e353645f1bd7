#pragma once

#include "core/base/Singleton.h"

#include <string_view>

namespace quelvar {

class IItem;
class ItemList;
class PlayerResources;

// The game-wide way to the run's items and the resource store.
class ItemManager : public Singleton<ItemManager> {
public:
    static constexpr int DEFAULT_ITEM_DURABILITY_USAGE = 1;

    ItemManager(ItemList& itemList, PlayerResources& playerResources,
                int itemDurabilityUsage = DEFAULT_ITEM_DURABILITY_USAGE)
        : _itemDurabilityUsage(itemDurabilityUsage), _itemList(&itemList),
          _playerResources(&playerResources) {}

    // The durability one use of an item takes; the default without a manager.
    static int ITEM_DURABAILITY_USAGE();

    // Throws EngineException "Item: {0} not found on the item list" for an id no listed item has.
    IItem& GetItem(std::string_view itemId) const;
    PlayerResources& GetPlayerResources() const { return *_playerResources; }
    ItemList& GetItemList() const { return *_itemList; }

private:
    int _itemDurabilityUsage;
    ItemList* _itemList;
    PlayerResources* _playerResources;
};

} // namespace quelvar
