/*
 * Counts crafting operations, expeditions and yes-or-no answers from the statistics journal. Each
 * GetValue gets the journal through RequireJournal at every pull and picks the figure by an
 * authored setting; for the answers, that setting can also come from an input. Crafting and
 * expedition figures are read as stored totals, while answers are counted entry by entry.
 */
#include "nodes/goals/JournalCountNodes.h"

#include "graph/authoring/NodeLayout.h"
#include "nodes/goals/LifetimeValueNodes.h"
#include "outcomes/stats/GlobalStats.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/assets/AssetReader.h"

#include <algorithm>

namespace quelvar {

using G = GlobalStats;

void CraftingOperationsCountNode::LoadFields(platform::AssetReader& reader) {
    // The stored number is cast without a range test; GetValue deals with numbers that match no
    // action.
    _action = static_cast<ECraftingAction>(reader.Optional<int32_t>("_action"));
}

void CraftingOperationsCountNode::CopyAuthoredFields(const Node& from) {
    _action = static_cast<const CraftingOperationsCountNode&>(from)._action;
}

NodeValue CraftingOperationsCountNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != COUNT_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    const StatsManager& journal = RequireJournal(GetID());
    switch (_action) {
    case ECraftingAction::CRAFT:
        return journal.GetGlobalData(G::CRAFTED_ITEMS);
    case ECraftingAction::RECYCLE:
        return journal.GetGlobalData(G::RECYCLED_ITEMS);
    case ECraftingAction::REPAIR:
        return journal.GetGlobalData(G::REPAIRED_ITEMS);
    }
    // Reached when _action holds a number outside the three actions; the count is then 0, not an
    // error.
    return 0;
}

void ExpeditionCountNode::LoadFields(platform::AssetReader& reader) {
    _expeditionFilter =
        static_cast<EExpeditionCountFilterType>(reader.Optional<int32_t>("_expeditionFilter"));
}

void ExpeditionCountNode::CopyAuthoredFields(const Node& from) {
    _expeditionFilter = static_cast<const ExpeditionCountNode&>(from)._expeditionFilter;
}

NodeValue ExpeditionCountNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    const StatsManager& journal = RequireJournal(GetID());
    const int made = journal.GetGlobalData(G::EXPEDITIONS_MADE);
    const int successful = journal.GetGlobalData(G::EXPEDITIONS_SUCCESSFUL);
    switch (_expeditionFilter) {
    case EExpeditionCountFilterType::ALL:
        _returnedValue = made;
        break;
    case EExpeditionCountFilterType::SUCCESSFUL:
        _returnedValue = successful;
        break;
    default:
        // Any filter value other than ALL and SUCCESSFUL counts the unsuccessful expeditions: 10
        // made with 7 successful gives 3.
        _returnedValue = made - successful;
        break;
    }
    // Checked last here, so a wrong index throws after the journal was read and _returnedValue was
    // set.
    if (outputIndex != OUTPUT_COUNT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    return _returnedValue;
}

void GetYesNoStatsNode::LoadFields(platform::AssetReader& reader) {
    _decision = reader.Optional<bool>("_decision", true);
}

void GetYesNoStatsNode::CopyAuthoredFields(const Node& from) {
    _decision = static_cast<const GetYesNoStatsNode&>(from)._decision;
}

NodeValue GetYesNoStatsNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != RESULT_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    // A connected input overwrites _decision, so the choice at the end follows the pulled value;
    // otherwise the authored one counts.
    GetInputValue(Input(DECISION_INPUT_INDEX), _decision, canvas);
    const auto& answers = RequireJournal(GetID()).YesNoDecisionStatsEntries();
    const auto yes = static_cast<int32_t>(std::ranges::count_if(
        answers, [](const YesNoDecisionStatsEntry& entry) { return entry.YesDecision; }));
    // With 5 answers of which 2 are yes, true gives 2 and false gives 3; with no answers both give
    // 0. The cast keeps both branches int32_t; without it the whole expression would take the
    // unsigned size type.
    return _decision ? yes : static_cast<int32_t>(answers.size()) - yes;
}

const NodeLayout* CraftingOperationsCountNode::Layout() const {
    static const NodeLayout layout{
        "Global Crafting Operations Count", 200, 100, {ports::Out("Count", "Int")}};
    return &layout;
}

const NodeLayout* ExpeditionCountNode::Layout() const {
    static const NodeLayout layout{"Expedition Count", 200, 100, {ports::Out("Output", "Int")}};
    return &layout;
}

const NodeLayout* GetYesNoStatsNode::Layout() const {
    static const NodeLayout layout{
        "Get Yes/No Stats", 200, 100, {ports::In("Yes/No", "Bool"), ports::Out("Result", "Int")}};
    return &layout;
}

} // namespace quelvar
