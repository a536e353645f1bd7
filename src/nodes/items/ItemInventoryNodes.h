#pragma once

#include "nodes/items/ItemNodeBases.h"

#include <string_view>

namespace quelvar {

class IItem;
class Item;

// Gives the crew the item, with an addition line for a consumable or an item
// not owned, and records it in the journal in every case. While the workshop
// works on this very item, its job is interrupted instead, and what the job
// was decides whether the item is added.
class AddItemNodeBase : public ItemActionNode<IItem> {
protected:
    explicit AddItemNodeBase(bool hasStarlogSwitch) : _hasStarlogSwitch(hasStarlogSwitch) {}

    void LoadFields(platform::AssetReader& reader) final;
    void ReadSettings(NodeCanvas& canvas) final;
    void Act(IItem& item, NodeCanvas& canvas) final;

private:
    void ShowAdded(IItem& item, NodeCanvas& canvas) const;

    bool _hasStarlogSwitch;
    bool _showStarlogGraphic = true;
};

class AddItemNode final : public AddItemNodeBase {
public:
    static constexpr std::string_view ID = "EE_AddItemNode";
    AddItemNode() : AddItemNodeBase(false) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

class AddItemVisualNode final : public AddItemNodeBase {
public:
    static constexpr std::string_view ID = "EE_AddItemVisualNode";
    AddItemVisualNode() : AddItemNodeBase(true) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

// Takes the item away, with a subtraction line when it was owned.
class RemoveItemNode final : public ItemActionNode<IItem> {
public:
    static constexpr std::string_view ID = "EE_RemoveItemNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    void Act(IItem& item, NodeCanvas& canvas) override;
};

// The same, with the line (when asked for) in the owning event's view.
class RemoveItemVisualNode final : public ItemActionNode<IItem> {
public:
    static constexpr std::string_view ID = "EE_RemoveItemVisualNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void ReadSettings(NodeCanvas& canvas) override;
    void Act(IItem& item, NodeCanvas& canvas) override;

private:
    bool _showStarlogGraphic = true;
};

// Damages an intact item (a damaged line for the owning event) and loses a
// damaged one (no line).
class DamageItemNode final : public ItemActionNode<Item> {
public:
    static constexpr std::string_view ID = "EE_DamageItemNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void ReadSettings(NodeCanvas& canvas) override;
    void Act(Item& item, NodeCanvas& canvas) override;

private:
    bool _showInStarlog = true;
};

// Repairs the item to the full durability of its level, silently.
class FixItemNode final : public ItemActionNode<Item> {
public:
    static constexpr std::string_view ID = "EE_FixItemNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    void Act(Item& item, NodeCanvas& canvas) override;
};

class IsItemDamagedNode final : public ItemValueNode<Item> {
public:
    static constexpr std::string_view ID = "EE_IsDamagedItemNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    NodeValue Answer(Item& item) const override;
};

} // namespace quelvar
