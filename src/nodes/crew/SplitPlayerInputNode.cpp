/*
 * Execute pulls the decision inputs in order and keeps the last record it read in
 * _currentDecision; GetValue hands out that record without pulling again, so it reflects the
 * latest run.
 */
#include "nodes/crew/SplitPlayerInputNode.h"

#include <string>

namespace quelvar {

void SplitPlayerInputNode::Execute(NodeCanvas& canvas) {
    const auto inputCount = static_cast<int32_t>(Inputs().size());
    if (inputCount < 2) return;
    // With three decision inputs (1 to 3) and no chosen record, selected stays 3.
    int32_t selected = inputCount - 1;
    for (int32_t k = 1; k < inputCount; ++k) {
        GetInputValue(Input(k), _currentDecision, canvas);
        if (_currentDecision && _currentDecision->WasChosen()) {
            // Clearing the flag on the shared record keeps a later run from taking this input
            // again until the record is marked chosen anew.
            _currentDecision->SetWasChosen(false);
            selected = k;
            break;
        }
    }
    if (selected >= static_cast<int32_t>(Outputs().size()))
        throw MissingValueException(GetID(), "a flow output for decision input " + std::to_string(selected));
    if (!Output(selected).IsConnected()) throw NotConnectedOutputException(GetID(), selected);
    ContinueFlow(selected, canvas);
}

NodeValue SplitPlayerInputNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != RESULT_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    return NodeValue(_currentDecision);
}

} // namespace quelvar
