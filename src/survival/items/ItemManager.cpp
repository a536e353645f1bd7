/*
 * Answers two game-wide questions: what durability one use costs, which works even without a
 * manager, and which item an id means, where a miss throws so callers get a reference without a
 * null check.
 */
#include "survival/items/ItemManager.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "survival/items/IItem.h"
#include "survival/items/ItemList.h"

namespace quelvar {

int ItemManager::ITEM_DURABAILITY_USAGE() {
    const auto* manager = Instance();
    return manager ? manager->_itemDurabilityUsage : DEFAULT_ITEM_DURABILITY_USAGE;
}

IItem& ItemManager::GetItem(std::string_view itemId) const {
    auto* item = _itemList->GetItemOfId(itemId);
    if (!item)
        throw platform::EngineException(
            platform::Log::Format("Item: {0} not found on the item list", itemId));
    return *item;
}

} // namespace quelvar
