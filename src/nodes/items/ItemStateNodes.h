#pragma once

#include "nodes/items/ItemNodeBases.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

class IItem;
class Item;

class GetItemLevelNode final : public ItemValueNode<IItem> {
public:
    static constexpr std::string_view ID = "EE_GetItemLevelNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    NodeValue Answer(IItem& item) const override;
};

class GetItemNameNode final : public ItemValueNode<IItem> {
public:
    static constexpr std::string_view ID = "EE_GetItemNameNode";
    static constexpr int32_t UPGRADED_INPUT_INDEX = 1;
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void ReadSettings(NodeCanvas& canvas) override;
    NodeValue Answer(IItem& item) const override;

private:
    bool _upgraded = false;
};

class IsItemEnabledNode final : public ItemValueNode<IItem> {
public:
    static constexpr std::string_view ID = "GE_IsItemEnabledNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    NodeValue Answer(IItem& item) const override;
};

// An item away with the expedition counts as available.
class IsItemAvailableNode final : public ItemValueNode<IItem> {
public:
    static constexpr std::string_view ID = "EE_IsAvailableNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    NodeValue Answer(IItem& item) const override;
};

class IsItemMaxLevelNode final : public ItemValueNode<IItem> {
public:
    static constexpr std::string_view ID = "EE_IsItemMaxLevelNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    NodeValue Answer(IItem& item) const override;
};

// Whether the item is one of those sent with the running expedition.
class WasItemOnExpeditionNode final : public ItemValueNode<IItem> {
public:
    static constexpr std::string_view ID = "EE_WasItemOnExpeditionNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    NodeValue Answer(IItem& item) const override;
};

// Adds "Value" to the durability; an item worn to 0 or below ends damaged,
// lost and at 0, with a damaged line for the owning event.
class ChangeItemDurabilityNode final : public ItemActionNode<Item> {
public:
    static constexpr std::string_view ID = "EE_changeItemDurabilityNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void ReadSettings(NodeCanvas& canvas) override;
    void Act(Item& item, NodeCanvas& canvas) override;

private:
    int32_t _durabilityDelta = 0;
};

class SetItemDurabilityNode final : public ItemActionNode<Item> {
public:
    static constexpr std::string_view ID = "EE_setItemDurabilityNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void ReadSettings(NodeCanvas& canvas) override;
    void Act(Item& item, NodeCanvas& canvas) override;

private:
    int32_t _durability = 0;
};

class SetItemEnabledNode final : public ItemActionNode<IItem> {
public:
    static constexpr std::string_view ID = "GE_SetItemEnabledNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void ReadSettings(NodeCanvas& canvas) override;
    void Act(IItem& item, NodeCanvas& canvas) override;

private:
    bool _valueToSet = true;
};

// Raises an upgradable item a level; with `_upgradeDamagedItem` set, a
// durable item below its top level is repaired and raised whatever its state.
class UpgradeItemNode final : public ItemActionNode<IItem> {
public:
    static constexpr std::string_view ID = "EE_UpgradeItemNode";
    static constexpr const char* WRONG_KIND_ERROR = "Only a durable item can be repaired and upgraded in {0}";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void Act(IItem& item, NodeCanvas& canvas) override;

private:
    bool _upgradeDamagedItem = false;
};

class DowngradeItemNode final : public ItemActionNode<IItem> {
public:
    static constexpr std::string_view ID = "EE_DowngradeItemNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    void Act(IItem& item, NodeCanvas& canvas) override;
};

// Breaks the item down: it is removed, its recycling cost for its level is
// refunded and its recycling event scheduled for today. The cost is read
// before anything changes, so an item without one is left as it was.
class DecraftItemNode final : public ItemActionNode<IItem> {
public:
    static constexpr std::string_view ID = "EE_DecraftItemNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    void Act(IItem& item, NodeCanvas& canvas) override;
};

} // namespace quelvar
