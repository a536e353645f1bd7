/*
 * Runs the two flow nodes that use up an item and tell the player what was lost. Each one
 * refreshes its fields from the inputs, insists on an item, uses it, compares its state and shows
 * the matching line, then continues through "Out". The messages depend on the state after the use,
 * so the use has to come first.
 */
#include "nodes/crafting/ItemUseNodes.h"

#include "graph/events/QuelvarEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/random/Random.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Item.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quelvar {

namespace {

IItem& Require(IItem* item, std::string_view node) {
    if (!item) throw std::runtime_error(std::string(node) + " has no item to use");
    return *item;
}

// Items that are not of the Item kind have no damage state and count as undamaged.
bool IsDamagedDurable(const IItem& item) {
    const auto* durable = dynamic_cast<const Item*>(&item);
    return durable && durable->IsDamaged();
}

// Min above Max draws from the range between them.
int32_t DrawWear(int32_t min, int32_t max) {
    // Equal bounds leave nothing to draw from, so 10 and 10 give exactly 10; 20 and 10 draw from
    // the same range as 10 and 20.
    if (min == max) return min;
    return platform::Random::Range(std::min(min, max), std::max(min, max));
}

} // namespace

void UseItemNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_item", _item);
}

void UseItemNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(ITEM_INPUT_INDEX), _item, canvas);
    IItem& item = Require(_item, GetID());
    // Taken before the use, so that an item that was already damaged does not show the damaged
    // line again.
    const bool wasDamaged = IsDamagedDurable(item);
    item.Use();
    auto& events = QuelvarEventManager::Get(GetID());
    const bool consumable = dynamic_cast<ConsumableRemedium*>(&item) != nullptr;
    // A consumable shows its subtraction at each use, other items only once they are no longer
    // available.
    if (consumable || !item.BaseRuntimeData().IsAvailable())
        events.DisplayTextIconContent(&canvas, ETextIconContentType::SUBTRACTION, 1.0f, item, false);
    if (!wasDamaged && IsDamagedDurable(item))
        events.DisplayTextIconContent(ParentEvent(), true, item, false);
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void UseItemWithDurability::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_item", _item);
    _min = reader.Optional<int32_t>("_min", 10);
    _max = reader.Optional<int32_t>("_max", 20);
}

void UseItemWithDurability::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(ITEM_INPUT_INDEX), _item, canvas);
    GetInputValue(Input(MIN_INPUT_INDEX), _min, canvas);
    GetInputValue(Input(MAX_INPUT_INDEX), _max, canvas);
    IItem& item = Require(_item, GetID());
    if (auto* durable = dynamic_cast<Item*>(&item)) {
        // Only the Item kind takes an amount of wear; for the rest, Min and Max are read but have
        // no effect.
        durable->UseItem(DrawWear(_min, _max));
    } else {
        item.Use();
    }
    auto& events = QuelvarEventManager::Get(GetID());
    // The consumable test comes first, so a consumable that has just run out shows one line, not
    // two.
    if (dynamic_cast<ConsumableRemedium*>(&item)) {
        events.DisplayTextIconContent(&canvas, ETextIconContentType::SUBTRACTION, 1.0f, item, false);
    } else if (!item.BaseRuntimeData().IsAvailable()) {
        events.DisplayTextIconContent(ParentEvent(), ETextIconContentType::SUBTRACTION, 1.0f, item, false);
    }
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

} // namespace quelvar
