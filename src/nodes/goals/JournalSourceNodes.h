/*
 * Gives goal graphs their starting lists, which filters can then narrow. The base class owns the
 * pull and its checks, and each derived node adds an ID, a layout and the choice of one list. The
 * nodes have no authored fields, so they override neither loading nor copying.
 */
#pragma once

#include "outcomes/goals/GoalNode.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

class StatsManager;

// Hands out one of the journal's own lists: the same object at every pull,
// growing as the run goes on, read-only to graphs.
class JournalSourceNode : public GoalNode {
public:
    static constexpr int32_t OUTPUT_INDEX = 0;

    // Final, so derived nodes cannot skip the checks and vary only through ListOf.
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final;

protected:
    // Called once per pull with a journal already found. The reference is const and meant for this
    // call; keeping it would tie the node to one scene's journal.
    virtual NodeValue ListOf(const StatsManager& journal) const = 0;
};

// The test entries, under the name the older graphs use.
class AttributesEntiresNode final : public JournalSourceNode {
public:
    static constexpr std::string_view ID = "QE_AttributesEntriesNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

private:
    NodeValue ListOf(const StatsManager& journal) const override;
};

// Its list suits the two status filters, which read status change entries.
class CharacterStatusChangeEntriesNode final : public JournalSourceNode {
public:
    static constexpr std::string_view ID = "GE_CharacterStatusChangeEntriesNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

private:
    NodeValue ListOf(const StatsManager& journal) const override;
};

// Feeds FilterCraftingOperationNode, which refuses a list of another kind even when it is empty.
class CraftingEntriesNode final : public JournalSourceNode {
public:
    static constexpr std::string_view ID = "GE_CraftingEntriesNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

private:
    NodeValue ListOf(const StatsManager& journal) const override;
};

// Kept apart from the crafting entries because upgrades have their own entry type, and the
// operation filters do not accept each other's lists.
class ShipSystemEntriesNode final : public JournalSourceNode {
public:
    static constexpr std::string_view ID = "GE_ShipSystemEntriesNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

private:
    NodeValue ListOf(const StatsManager& journal) const override;
};

// Both expedition filters take this list, and the output of one can feed the other, as the entry
// kind stays the same.
class ExpeditionEntriesNode final : public JournalSourceNode {
public:
    static constexpr std::string_view ID = "GE_ExpeditionEntriesNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

private:
    NodeValue ListOf(const StatsManager& journal) const override;
};

// Has its own ID beside AttributesEntiresNode, so graphs naming either one reach the same entries.
class TestEntriesNode final : public JournalSourceNode {
public:
    static constexpr std::string_view ID = "GE_TestEntriesNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

private:
    NodeValue ListOf(const StatsManager& journal) const override;
};

} // namespace quelvar
