/*
 * Nodes that choose where the flow goes next, or record how an expedition ended. ChanceNode draws
 * an output by weight, while IfNode and ExecuteIfListEmpty test an input and also offer the answer
 * as a value, read again on each pull. EndCharacterReturnEvaluationNode writes its verdict to the
 * parent event and continues no flow.
 */
#include "graph/nodes/BranchNodes.h"

#include "graph/events/CrewExpeditionState.h"
#include "graph/events/ExpeditionEvent.h"
#include "graph/events/ExpeditionManagerService.h"
#include "graph/values/NodeList.h"
#include "platform/assets/AssetReader.h"
#include "platform/random/Random.h"

namespace quelvar {

namespace {

// Weights add up with two's-complement wrap, never signed overflow.
int32_t WrappingSum(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

} // namespace

void ChanceNode::Execute(NodeCanvas& canvas) {
    int32_t total = 0;
    for (const int32_t weight : _values) {
        total = WrappingSum(total, weight);
    }
    // The draw is measured against running sums. Weights 20 and 30 total 50: a draw of 15 takes
    // output 0, and 35 passes the first sum of 20 and takes output 1.
    const float r = platform::Random::Range(0.0f, static_cast<float>(total));
    int32_t runningSum = 0;
    for (size_t i = 0; i < _values.size(); ++i) {
        runningSum = WrappingSum(runningSum, _values[i]);
        // A draw equal to the running sum still takes this output.
        if (r > static_cast<float>(runningSum)) continue;
        const auto index = static_cast<int32_t>(i);
        // A drawn output with no link is an error, not a quiet end of the flow.
        if (!Output(index).IsConnected()) throw NotExistingOutputException(GetID(), index);
        ContinueFlow(index, canvas);
        return;
    }
    // Reached when no running sum covers the draw, for instance when there are no weights; the
    // last output is then used.
    ContinueFlow(static_cast<int32_t>(Outputs().size()) - 1, canvas);
}

void ChanceNode::LoadFields(platform::AssetReader& reader) {
    _values = reader.Optional<std::vector<int32_t>>("_values", _values);
}

bool IfNode::ReadCondition(NodeCanvas& canvas) {
    // The value read ends up in _condition, so the field is returned and the call's own result is
    // not needed.
    GetInputValue(Input(CONDITION_INPUT_INDEX), _condition, canvas);
    return _condition;
}

void IfNode::Execute(NodeCanvas& canvas) {
    // Checked before the condition is read, so a failed check pulls nothing.
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(ReadCondition(canvas) ? TRUE_OUTPUT_INDEX : FALSE_OUTPUT_INDEX, canvas);
}

NodeValue IfNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != RESULT_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    return ReadCondition(canvas);
}

void IfNode::LoadFields(platform::AssetReader& reader) {
    _condition = reader.Optional<bool>("_condition");
}

bool ExecuteIfListEmpty::IsListEmpty(NodeCanvas& canvas) {
    const auto list = GetInputValue<std::shared_ptr<NodeList>>(Input(LIST_INPUT_INDEX), canvas);
    // A missing list counts as empty.
    return !list || list->Count() == 0;
}

void ExecuteIfListEmpty::Execute(NodeCanvas& canvas) {
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(IsListEmpty(canvas) ? EMPTY_OUTPUT_INDEX : NOT_EMPTY_OUTPUT_INDEX, canvas);
}

NodeValue ExecuteIfListEmpty::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != IS_EMPTY_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    return IsListEmpty(canvas);
}

void EndCharacterReturnEvaluationNode::Execute(NodeCanvas&) {
    auto* expedition = dynamic_cast<ExpeditionEvent*>(ParentEvent());
    // The cast also gives null for another kind of event. An event already evaluated keeps its
    // first verdict.
    if (!expedition || expedition->ReturnEvaluated()) return;
    Character* character =
        ExpeditionManagerService::Get("ExpeditionManager.GetExpeditionCharacter").GetExpeditionCharacter();
    if (!character)
        throw platform::EngineException("No crew member is on the expedition whose return is evaluated");
    // The verdict is found before either flag is set, so a failure up to here leaves the event
    // unevaluated.
    const bool prevented = CrewExpeditionState::IsKeptFromReturning(*character);
    expedition->SetReturnEvaluated(true);
    expedition->SetCharacterReturned(!prevented);
}

} // namespace quelvar
