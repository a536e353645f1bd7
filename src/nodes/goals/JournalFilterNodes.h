/*
 * Fixes the sequence of filtering in templates and leaves each node its criterion. GetValue checks
 * the output and calls Filter, which gathers list and criterion and then normally has Keep judge
 * each entry. ElementFilterNode supplies Filter for the status and test nodes, OperationFilterNode
 * for the crafting and ship system nodes, and the expedition nodes write their own because their
 * order of pulls differs. Criteria are member fields, so a pull through Filter can change the
 * node's state, which the const Keep then reads.
 */
#pragma once

#include "outcomes/goals/GoalNode.h"
#include "outcomes/stats/JournalList.h"
#include "survival/stats/StatsEntry.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace quelvar {

// The nodes hold only pointers to these types, so declarations are enough here; code that asks
// them for an id needs the full definitions.
class CharacterAttribute;
class CharacterStatus;
class ExpeditionDestination;

// Keeps the entries of the list on input 0 that meet one criterion, in input
// order, in a new list of the same entry kind; the entries are the journal's own.
template <typename Entry> class JournalFilterNode : public GoalNode {
public:
    using Entries = JournalList<Entry>;
    static constexpr int32_t INPUT_LIST = 0;
    static constexpr int32_t OUTPUT_LIST = 0;

    // Being final, this keeps the output check ahead of every filter, so a wrong index throws
    // before an input is pulled. Nothing is cached: two pulls mean two walks and two result lists.
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final {
        if (outputIndex != OUTPUT_LIST) throw NotExistingOutputException(GetID(), outputIndex);
        return Filter(canvas);
    }

protected:
    // An override must have its criterion in the node's fields before it calls KeepFrom or
    // KeepFromAnyList, because both call Keep straight away.
    virtual std::shared_ptr<Entries> Filter(NodeCanvas& canvas) = 0;
    // Judges one entry from the node's fields alone, with no canvas to pull from. It may throw
    // when a reference criterion is null, which ends the walk.
    virtual bool Keep(const Entry& entry) const = 0;

    // Entries of any list, each checked for its kind as the walk reaches it.
    std::shared_ptr<Entries> KeepFromAnyList(NodeCanvas& canvas);
    // A list of exactly this entry kind; another kind fails, empty or not.
    std::shared_ptr<Entries> ReadOwnKindList(NodeCanvas& canvas);
    // Borrows the list by reference, so the caller must keep it alive until the walk ends.
    std::shared_ptr<Entries> KeepFrom(const Entries& list) const;
};

// Status and test filters: the criterion input comes first, then the list of
// any kind.
template <typename Entry> class ElementFilterNode : public JournalFilterNode<Entry> {
public:
    // The slot right after the list; the index constants of the derived nodes carry the same
    // number.
    static constexpr int32_t INPUT_CRITERION = 1;

protected:
    // Must leave the criterion in the field that Keep reads, as Filter passes nothing between the
    // two.
    virtual void ReadCriterion(NodeCanvas& canvas) = 0;

    // Left open to overriding so that a node can wrap the walk, as FilterStatusGainedNode does for
    // its log. The criterion is pulled even when the list then turns out to be missing.
    std::shared_ptr<typename JournalFilterNode<Entry>::Entries> Filter(NodeCanvas& canvas) override {
        ReadCriterion(canvas);
        return this->KeepFromAnyList(canvas);
    }
};

class FilterStatusGainedNode final : public ElementFilterNode<CharacterStatusChangeStatsEntry> {
public:
    static constexpr std::string_view ID = "GE_FilterStatusGainedNode";
    static constexpr int32_t INPUT_BOOL_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    void ReadCriterion(NodeCanvas& canvas) override;
    bool Keep(const CharacterStatusChangeStatsEntry& entry) const override;
    // Calls the inherited Filter and changes nothing in its result.
    std::shared_ptr<Entries> Filter(NodeCanvas& canvas) override;

    // Selects which of the two flag values to keep; false is a criterion too, not an off switch.
    bool _filterForStatusGained = true;
};

class FilterStatusNode final : public ElementFilterNode<CharacterStatusChangeStatsEntry> {
public:
    static constexpr std::string_view ID = "GE_FilterStatusNode";
    static constexpr int32_t INPUT_STATUS_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    void ReadCriterion(NodeCanvas& canvas) override;
    bool Keep(const CharacterStatusChangeStatsEntry& entry) const override;

    // Null until loaded, copied or pulled. The node does not delete it, and Keep throws if it is
    // still null at the first entry.
    CharacterStatus* _filterForStatus = nullptr;
};

class FilterTestStatNode final : public ElementFilterNode<TestStatsEntry> {
public:
    static constexpr std::string_view ID = "GE_FilterTestStatNode";
    static constexpr int32_t INPUT_ATTRIBUTE_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    void ReadCriterion(NodeCanvas& canvas) override;
    bool Keep(const TestStatsEntry& entry) const override;

    // Follows the same rules as the status pointer: not deleted by the node, and required only
    // once there is an entry to judge.
    CharacterAttribute* _characterAttribute = nullptr;
};

class FilterTestSuccessfulNode final : public ElementFilterNode<TestStatsEntry> {
public:
    static constexpr std::string_view ID = "GE_FilterTestSuccessfulNode";
    static constexpr int32_t INPUT_BOOL_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    void ReadCriterion(NodeCanvas& canvas) override;
    bool Keep(const TestStatsEntry& entry) const override;

    // True keeps the passed tests, false the failed ones.
    bool _filterForPassed = true;
};

// The two operation filters: the authored operation only, on a list of their own kind.
template <typename Entry> class OperationFilterNode : public JournalFilterNode<Entry> {
public:
    // Defined in the source file, which instantiates this template for its two entry kinds.
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    // The temporary pointer from ReadOwnKindList lives until the whole return expression is done,
    // so the list outlasts the walk even if nothing else holds it.
    std::shared_ptr<typename JournalFilterNode<Entry>::Entries> Filter(NodeCanvas& canvas) final {
        return this->KeepFrom(*this->ReadOwnKindList(canvas));
    }
    // Exact equality, so NONE is no wildcard: it matches just the entries whose action is NONE.
    bool Keep(const Entry& entry) const final { return entry.Action == _operation; }

    // Set by loading or copying alone; this node has no input for it.
    EPlannedCraftingAction _operation = EPlannedCraftingAction::NONE;
};

class FilterCraftingOperationNode final : public OperationFilterNode<CraftingStatsEntry> {
public:
    static constexpr std::string_view ID = "GE_FilterCraftingOperationNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

class FilterShipSystemOperationNode final : public OperationFilterNode<ShipSystemUpgradeStatsEntry> {
public:
    static constexpr std::string_view ID = "GE_FilterShipSystemOperationNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

// Pulls the list first, then "Is Successfull".
class FilterSuccessfulExpeditionsNode final : public JournalFilterNode<ExpeditionStatsEntry> {
public:
    static constexpr std::string_view ID = "GE_FilterSuccessfulExpeditionsNode";
    static constexpr int32_t LIST_INPUT_INDEX = 0;
    // Pulled after the list although the walk needs both; Filter holds the list meanwhile.
    static constexpr int32_t SUCCESS_INPUT_INDEX = 1;
    static constexpr int32_t FILTERED_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    std::shared_ptr<Entries> Filter(NodeCanvas& canvas) override;
    bool Keep(const ExpeditionStatsEntry& entry) const override;

    // Starts false, so an untouched node keeps the unsuccessful expeditions.
    bool _isSuccessful = false;
};

// Pulls "Uniques", "Destination", then the list. With uniques, the first
// entry of each destination, the destination read but not applied; otherwise
// the entries to the destination.
class FilterDestinationExpeditionNode final : public JournalFilterNode<ExpeditionStatsEntry> {
public:
    static constexpr std::string_view ID = "GE_FilterDestinationExpeditionNode";
    static constexpr int32_t INTPUT_LIST_INDEX = 0;
    static constexpr int32_t INPUT_UNIQUE_INDEX = 1;
    static constexpr int32_t INPUT_DESTINATION_INDEX = 2;
    static constexpr int32_t OUTPUT_FILTERED_LIST_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    std::shared_ptr<Entries> Filter(NodeCanvas& canvas) override;
    bool Keep(const ExpeditionStatsEntry& entry) const override;
    // Takes the place of KeepFrom when uniques are wanted and does not call Keep, so it needs no
    // destination.
    std::shared_ptr<Entries> FirstOfEachDestination(const Entries& list) const;

    // Chooses between two separate walks; the two criteria are not combined.
    bool _uniques = false;
    // May stay null while uniques are wanted. Otherwise the first entry judged needs it.
    ExpeditionDestination* _destination = nullptr;
};

} // namespace quelvar
