/*
 * Answers graph queries about crafting without changing any job: what an action on an item costs,
 * whether crafting is under way, and whether a given item is the ongoing or planned job. The
 * authored fields come in through LoadFields, and GetValue refreshes the item from its input
 * before it looks at the cost or the job data.
 */
#include "nodes/crafting/CraftingQueryNodes.h"

#include "graph/errors/GraphExceptions.h"
#include "platform/assets/AssetReader.h"
#include "survival/crafting/CraftingData.h"
#include "survival/crafting/CraftingManager.h"
#include "survival/items/IItem.h"
#include "survival/items/Item.h"
#include "survival/items/Resource.h"

#include <stdexcept>
#include <string>

namespace quelvar {

namespace {

EPlannedCraftingAction ReadAction(platform::AssetReader& reader) {
    return static_cast<EPlannedCraftingAction>(reader.Optional<int32_t>("_craftingAction", 0));
}

} // namespace

void GetCraftingOperationResourcesValues::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_item", _item);
    _craftingAction = ReadAction(reader);
}

NodeValue GetCraftingOperationResourcesValues::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    // Six outputs are valid, 0 to 5: one amount and one resource for each of the three shown
    // entries.
    if (outputIndex < 0 || outputIndex >= 2 * SHOWN_ENTRIES)
        throw NotExistingOutputException(GetID(), outputIndex);
    GetInputValue(Input(ITEM_INPUT_INDEX), _item, canvas);
    if (_craftingAction == EPlannedCraftingAction::NONE) return 0;
    if (!_item) throw std::runtime_error(std::string(GetID()) + " has no item to price");
    // Only items of the Item kind can be priced for repair, so other kinds are rejected before the
    // cost is asked for.
    if (_craftingAction == EPlannedCraftingAction::REPAIR && !dynamic_cast<Item*>(_item))
        throw std::invalid_argument(_item->Name() + " is not a durable item and has no repair cost");
    const auto cost = CostOfJob({_craftingAction, _item, nullptr}, _craftingAction);
    if (!cost) return 0;
    // Output 4 gives entry 4 % 3 = 1 and is not below 3, so it returns the resource of the second
    // entry.
    const auto entry = static_cast<size_t>(outputIndex % SHOWN_ENTRIES);
    const bool amount = outputIndex < SHOWN_ENTRIES;
    // A cost with fewer than three entries is normal: with a single entry, output 1 gives 0 and
    // output 4 gives null.
    if (entry >= cost->Resources.size()) return amount ? NodeValue(0) : NodeValue(nullptr);
    const auto& resource = cost->Resources[entry];
    return amount ? NodeValue(resource.Amount) : NodeValue(resource.Resource);
}

NodeValue IsCraftingOngoingNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != 0) throw NotExistingOutputException(GetID(), outputIndex);
    return CraftingManager::IsCraftingOngoing();
}

template <bool Ongoing> void ItemCraftingStateNode<Ongoing>::LoadFields(platform::AssetReader& reader) {
    _craftingAction = ReadAction(reader);
    reader.Reference("_item", _item);
}

template <bool Ongoing>
NodeValue ItemCraftingStateNode<Ongoing>::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != 0) throw NotExistingOutputException(GetID(), outputIndex);
    GetInputValue(Input(ITEM_INPUT_INDEX), _item, canvas);
    const auto& data = CraftingManager::GetCraftingSystem().RuntimeData();
    // The flag is tested along with the job data, so a job record counts only while its own flag
    // is set.
    const bool active = Ongoing ? data.IsOngoing : data.IsPlanned;
    const auto& job = Ongoing ? data.OngoingCraftingActionData : data.PlannedCraftingActionData;
    return active && job.Item == _item && job.PlannedCraftingAction == _craftingAction;
}

// The member templates are defined in this source file, so both variants must be instantiated here
// for other files to link against them.
template class ItemCraftingStateNode<true>;
template class ItemCraftingStateNode<false>;

} // namespace quelvar
