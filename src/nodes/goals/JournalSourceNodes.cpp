/*
 * Answers a pull by finding the running scene's journal and returning one of its lists. The shared
 * GetValue checks the output index, gets the journal from RequireJournal and passes it to the
 * node's ListOf, which picks the list. No inputs are read and the nodes store nothing, so what
 * comes out depends on the journal alone.
 */
#include "nodes/goals/JournalSourceNodes.h"

#include "graph/authoring/NodeLayout.h"
#include "nodes/goals/LifetimeValueNodes.h"
#include "outcomes/stats/StatsManager.h"

namespace quelvar {

namespace {

constexpr std::string_view LIST = "CNE_List";

NodeLayout SourceLayout(std::string_view title, std::string_view output) {
    return {title, 200, 100, {ports::Out(output, LIST)}};
}

} // namespace

// The index is checked before the journal is sought, so a wrong output is reported even in a scene
// without one. A missing journal throws from RequireJournal, and ListOf therefore gets a real
// reference.
NodeValue JournalSourceNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    return ListOf(RequireJournal(GetID()));
}

// Gives the same list as TestEntriesNode; a change to one should be weighed against the other.
NodeValue AttributesEntiresNode::ListOf(const StatsManager& journal) const {
    return journal.TestList();
}

NodeValue CharacterStatusChangeEntriesNode::ListOf(const StatsManager& journal) const {
    return journal.StatusChangeList();
}

NodeValue CraftingEntriesNode::ListOf(const StatsManager& journal) const {
    return journal.CraftingList();
}

NodeValue ShipSystemEntriesNode::ListOf(const StatsManager& journal) const {
    return journal.SystemUpgradeList();
}

NodeValue ExpeditionEntriesNode::ListOf(const StatsManager& journal) const {
    return journal.ExpeditionList();
}

NodeValue TestEntriesNode::ListOf(const StatsManager& journal) const {
    return journal.TestList();
}

// Differs from TestEntriesNode in title and port label, though the data is the same.
const NodeLayout* AttributesEntiresNode::Layout() const {
    static const NodeLayout layout = SourceLayout("Attributes Entries Node", "List");
    return &layout;
}

const NodeLayout* CharacterStatusChangeEntriesNode::Layout() const {
    static const NodeLayout layout = SourceLayout("Status Change Entries", "Output");
    return &layout;
}

const NodeLayout* CraftingEntriesNode::Layout() const {
    static const NodeLayout layout = SourceLayout("Crafting Entries", "Output");
    return &layout;
}

const NodeLayout* ShipSystemEntriesNode::Layout() const {
    static const NodeLayout layout = SourceLayout("Ship system Entries", "Output");
    return &layout;
}

const NodeLayout* ExpeditionEntriesNode::Layout() const {
    static const NodeLayout layout = SourceLayout("Get Expedition Entries", "Entries");
    return &layout;
}

const NodeLayout* TestEntriesNode::Layout() const {
    static const NodeLayout layout = SourceLayout("Test Entries", "Output");
    return &layout;
}

} // namespace quelvar
