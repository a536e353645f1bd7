/*
 * Answers pulls for single properties of one item. GetValue stores the pulled item in _item and
 * rejects an index outside the node's output count. It then settles the outputs that have a
 * fallback by the item's concrete class, and reads the rest through IItem once Require has
 * accepted the pointer.
 */
#include "nodes/items/BreakItemNodes.h"

#include "graph/errors/Require.h"
#include "nodes/items/ItemAccess.h"
#include "platform/assets/AssetReader.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Item.h"

namespace quelvar {

NodeValue BreakItemNodeBase::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    GetInputValue(Input(ITEM_INPUT_INDEX), _item, canvas);
    if (outputIndex < 0 || outputIndex >= _outputCount)
        throw NotExistingOutputException(GetID(), outputIndex);
    // Casting a null pointer gives null, so a missing item gets the same fallback as one of
    // another class: durability 1, not damaged.
    const auto* durable = dynamic_cast<const Item*>(_item);
    switch (outputIndex) {
    case DURABILITY_OUTPUT_INDEX:
        return durable ? durable->Durability() : 1;
    case IS_DAMAGE_OUTPUT_INDEX:
        return durable && durable->IsDamaged();
    case AMOUNT_OUTPUT_INDEX:
        // The free amount is fractional; the port carries whole numbers, so it is truncated.
        if (const auto* consumable = dynamic_cast<const ConsumableRemedium*>(_item)) {
            const auto& runtime = consumable->RuntimeData();
            // An amount of 5 with 1.25 planned leaves 3.75, handed out as 3.
            return static_cast<int32_t>(runtime.Amount() - runtime.PlannedConsumption());
        }
        return 1;
    default:
        break;
    }
    const IItem& item = Require(_item, GetID(), "an item");
    switch (outputIndex) {
    case NAME_OUTPUT_INDEX:
        return item.BaseStaticData().Name();
    case IS_AVAILABLE_OUTPUT_INDEX:
        return item.BaseRuntimeData().IsAvailable();
    case IS_ON_EXPEDITION_OUTPUT_INDEX:
        return item.BaseRuntimeData().IsOnExpedition();
    case ACTUAL_LEVEL_OUTPUT_INDEX:
        return item.BaseRuntimeData().Level();
    case IS_MAX_LEVEL_OUTPUT_INDEX:
        return item.IsMaxLevel();
    default:
        // Only index 8 is left here; a node built with 8 outputs has already thrown for it.
        return item.BaseStaticData().IconTerm();
    }
}

void BreakItemNodeBase::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_item", _item);
}

} // namespace quelvar
