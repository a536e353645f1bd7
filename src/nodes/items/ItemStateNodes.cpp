/*
 * Answers questions about an item, and changes its durability, enabled flag or level or breaks it
 * down. The base templates drive this code: they pull the item, call ReadSettings, reject a null
 * item and then call Answer or Act. LoadFields gives a setting its authored or default value, and
 * ReadSettings hands that same member to GetInputValue before each use.
 */
#include "nodes/items/ItemStateNodes.h"

#include "graph/events/ExpeditionManagerService.h"
#include "graph/runtime/SceneService.h"
#include "nodes/items/ItemAccess.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/items/Item.h"
#include "survival/items/PlayerResources.h"
#include "survival/scheduler/SchedulerManager.h"

#include <algorithm>
#include <stdexcept>

namespace quelvar {

NodeValue GetItemLevelNode::Answer(IItem& item) const {
    return item.BaseRuntimeData().Level();
}

void GetItemNameNode::LoadFields(platform::AssetReader& reader) {
    ItemValueNode<IItem>::LoadFields(reader);
    _upgraded = reader.Optional<bool>("_upgraded", false);
}

void GetItemNameNode::ReadSettings(NodeCanvas& canvas) {
    GetInputValue(Input(UPGRADED_INPUT_INDEX), _upgraded, canvas);
}

NodeValue GetItemNameNode::Answer(IItem& item) const {
    return _upgraded ? item.BaseStaticData().UpgradedName() : item.BaseStaticData().Name();
}

NodeValue IsItemEnabledNode::Answer(IItem& item) const {
    return item.BaseRuntimeData().IsEnabled();
}

NodeValue IsItemAvailableNode::Answer(IItem& item) const {
    const auto& runtime = item.BaseRuntimeData();
    return runtime.IsAvailable() || runtime.IsOnExpedition();
}

NodeValue IsItemMaxLevelNode::Answer(IItem& item) const {
    return item.IsMaxLevel();
}

// Without an expedition manager the answer is false, not an error. The search compares pointers,
// so only the very same item object matches.
NodeValue WasItemOnExpeditionNode::Answer(IItem& item) const {
    auto* expeditions = ExpeditionManagerService::Find();
    if (!expeditions) return false;
    const std::vector<IItem*> sent = expeditions->GetExpeditionItems();
    return std::ranges::find(sent, &item) != sent.end();
}

void ChangeItemDurabilityNode::LoadFields(platform::AssetReader& reader) {
    ItemActionNode::LoadFields(reader);
    _durabilityDelta = reader.Optional<int32_t>("_durabilityDelta", 0);
}

void ChangeItemDurabilityNode::ReadSettings(NodeCanvas& canvas) {
    GetInputValue(Input(SETTING_INPUT_INDEX), _durabilityDelta, canvas);
}

void ChangeItemDurabilityNode::Act(Item& item, NodeCanvas&) {
    // From a durability of 3, a delta of -2 asks for 1 and a delta of -5 for -2. The next test
    // reads the value back, so it judges what the item kept.
    item.SetDurability(item.Durability() + _durabilityDelta);
    if (item.Durability() > 0) return;
    item.SetDamage();
    LinesOf(GetID()).DisplayTextIconContent(ParentEvent(), true, item, false);
}

void SetItemDurabilityNode::LoadFields(platform::AssetReader& reader) {
    ItemActionNode::LoadFields(reader);
    _durability = reader.Optional<int32_t>("_durability", 0);
}

void SetItemDurabilityNode::ReadSettings(NodeCanvas& canvas) {
    GetInputValue(Input(SETTING_INPUT_INDEX), _durability, canvas);
}

void SetItemDurabilityNode::Act(Item& item, NodeCanvas&) {
    item.SetDurability(_durability);
}

void SetItemEnabledNode::LoadFields(platform::AssetReader& reader) {
    ItemActionNode::LoadFields(reader);
    _valueToSet = reader.Optional<bool>("_valueToSet", true);
}

void SetItemEnabledNode::ReadSettings(NodeCanvas& canvas) {
    GetInputValue(Input(SETTING_INPUT_INDEX), _valueToSet, canvas);
}

void SetItemEnabledNode::Act(IItem& item, NodeCanvas&) {
    item.BaseRuntimeData().SetIsEnabled(_valueToSet);
}

void UpgradeItemNode::LoadFields(platform::AssetReader& reader) {
    ItemActionNode::LoadFields(reader);
    _upgradeDamagedItem = reader.Optional<bool>("_upgradeDamagedItem", false);
}

void UpgradeItemNode::Act(IItem& item, NodeCanvas&) {
    // A remedy takes this path even with the flag set, and an item that cannot be upgraded is
    // passed over without an error.
    if (IsRemedy(item) || !_upgradeDamagedItem) {
        if (item.IsUpgradable()) item.Upgrade();
        return;
    }
    // Tested before the cast, so an item at its top level is neither repaired nor refused for its
    // kind.
    if (item.IsMaxLevel()) return;
    auto* durable = dynamic_cast<Item*>(&item);
    if (!durable) throw std::invalid_argument(platform::Log::Format(WRONG_KIND_ERROR, GetID()));
    durable->Repair();
    durable->Upgrade();
}

void DowngradeItemNode::Act(IItem& item, NodeCanvas&) {
    item.Downgrade();
}

void DecraftItemNode::Act(IItem& item, NodeCanvas&) {
    const CraftingOperation refund = item.GetRecyclingCostForCurrentLevel();
    // The store and the scheduler are both obtained before Remove, so a missing scheduler throws
    // while the item is still in place. The scheduler is required even for an item without a
    // recycling event.
    PlayerResources& store = StoreOf(GetID());
    SchedulerManager* scheduler = SchedulerManager::Instance();
    if (!scheduler) ThrowSceneServiceMissing("SchedulerManager", GetID());
    item.Remove();
    store.AddResources(refund.Resources);
    if (QuelvarEvent* recycling = item.BaseStaticData().RecyclingEvent())
        scheduler->Schedule(*recycling, 0, false);
}

} // namespace quelvar
