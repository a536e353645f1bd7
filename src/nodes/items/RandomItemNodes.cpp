/*
 * Two nodes pick a random item from the run's item list and tell whether there was one to pick.
 * Both build a fresh candidate list on each GetValue call, then either draw from it or report
 * whether it is empty, so a second request for the item draws again. The V2 node first pulls its
 * inputs into its fields and merges the passed exclusions into a list that outlives the call; the
 * older node has only its authored flag to go by.
 */
#include "nodes/items/RandomItemNodes.h"

#include "nodes/items/ItemAccess.h"
#include "platform/assets/AssetReader.h"
#include "platform/random/Random.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Item.h"
#include "survival/items/ItemList.h"
#include "survival/items/ItemManager.h"
#include "survival/items/Remedium.h"

#include <algorithm>

namespace quelvar {

namespace {

// The empty check comes first because operator[] does not check its index; null stands for
// "nothing found". The size itself is passed as the upper bound, so this relies on Range leaving
// that bound out: with three candidates the index must be 0, 1 or 2.
IItem* Draw(const std::vector<IItem*>& candidates) {
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
}

} // namespace

NodeValue GetRandomItemV2Node::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    GetInputValue(Input(AVAILABLE_INPUT_INDEX), _availableItems, canvas);
    GetInputValue(Input(ITEM_INPUT_INDEX), _items, canvas);
    GetInputValue(Input(REMEDIUM_INPUT_INDEX), _remedium, canvas);
    GetInputValue(Input(CONSUMABLE_INPUT_INDEX), _consumables, canvas);
    // Has to run before Candidates(), which reads the exclusion list through IsItemExcluded; that
    // way items passed in this very call are already left out. It runs for either output, so
    // asking only whether an item was found also extends the exclusions.
    MergeExclusions(canvas);
    const std::vector<IItem*> candidates = Candidates();
    switch (outputIndex) {
    case CHOSEN_ITEM_OUTPUT_INDEX:
        return NodeValue(Draw(candidates));
    case WAS_FOUND_OUTPUT_INDEX:
        return !candidates.empty();
    default:
        throw NotExistingOutputException(GetID(), outputIndex);
    }
}

// Only adds to the working list; ResetRunState is what brings it back to the authored one. An
// empty list is the fallback for the input, and a null list leaves the exclusions as they were.
void GetRandomItemV2Node::MergeExclusions(NodeCanvas& canvas) {
    const auto pulled = GetInputValue(Input(EXCLUDE_INPUT_INDEX),
                                      std::shared_ptr<NodeList>(std::make_shared<ObjectList>()), canvas);
    if (!pulled) return;
    for (size_t k = 0; k < pulled->Count(); ++k) {
        const NodeValue entry = pulled->ElementAt(static_cast<int64_t>(k));
        if (entry.IsNull()) continue;
        IItem* item = entry.As<IItem*>();
        // The node may be asked many times with the same input, so without this test the list
        // would grow on each call. Passing A and B twice leaves two entries, not four.
        if (std::find(_excludeItemsList.begin(), _excludeItemsList.end(), item) == _excludeItemsList.end())
            _excludeItemsList.push_back(item);
    }
}

// Puts the kinds that are switched on into one list, so the draw is over single items and not over
// kinds: six items and two remedies make eight candidates. With all three kinds off the list is
// empty and nothing is found.
std::vector<IItem*> GetRandomItemV2Node::Candidates() const {
    const ItemList& list = ItemsOf(GetID()).GetItemList();
    std::vector<IItem*> candidates;
    const auto consider = [&](IItem* item) {
        // Availability must equal the wanted flag, so false asks for unavailable items and does
        // not mean "either". An item on an expedition is refused under both settings.
        const auto& runtime = item->BaseRuntimeData();
        if (runtime.IsAvailable() == _availableItems && !runtime.IsOnExpedition() &&
            !IsItemExcluded(item->ItemId()))
            candidates.push_back(item);
    };
    if (_items) std::ranges::for_each(list.GetItems(), consider);
    if (_remedium) std::ranges::for_each(list.GetRemedies(), consider);
    if (_consumables) std::ranges::for_each(list.GetConsumableRemedies(), consider);
    return candidates;
}

// Compares ids, not pointers, so a different object with the same id is excluded too. Null
// entries, which the authored list may hold, are passed over.
bool GetRandomItemV2Node::IsItemExcluded(std::string_view itemId) const {
    return std::ranges::any_of(
        _excludeItemsList, [&](const IItem* excluded) { return excluded && excluded->ItemId() == itemId; });
}

void GetRandomItemV2Node::LoadFields(platform::AssetReader& reader) {
    _availableItems = reader.Optional<bool>("_availableItems", false);
    _items = reader.Optional<bool>("_items", true);
    _remedium = reader.Optional<bool>("_remedium", true);
    _consumables = reader.Optional<bool>("_consumables", true);
    // Read into the authored list, not the working one; ResetRunState copies it over, which keeps
    // it intact for the next run.
    reader.ReferenceList("_excludeItemsList", _authoredExclusions);
}

NodeValue GetRandomItemNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != ITEM_OUTPUT_INDEX && outputIndex != WAS_FOUND_OUTPUT_INDEX)
        throw NotExistingOutputException(GetID(), outputIndex);
    std::vector<IItem*> candidates;
    for (Item* item : ItemsOf(GetID()).GetItemList().GetItems()) {
        const auto& runtime = item->RuntimeData();
        // The expedition flag counts only when looking for items on the ship. With `_itemsOnShip`
        // false, an unavailable item is kept whatever that flag says.
        const bool keep =
            _itemsOnShip ? runtime.IsAvailable() && !runtime.IsOnExpedition() : !runtime.IsAvailable();
        if (keep) candidates.push_back(item);
    }
    if (outputIndex == WAS_FOUND_OUTPUT_INDEX) return !candidates.empty();
    return NodeValue(Draw(candidates));
}

void GetRandomItemNode::LoadFields(platform::AssetReader& reader) {
    _itemsOnShip = reader.Optional<bool>("_itemsOnShip", false);
}

} // namespace quelvar
