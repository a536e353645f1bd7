/*
 * Takes connections and ports off a node. An input stands both in _inputs, as a raw pointer, and
 * in _nodeKnobs, which owns it, so removing one means disconnecting it first, then erasing it from
 * both and telling RunTable that the links changed.
 */
#include "graph/model/Node.h"

#include <algorithm>
#include <string>

namespace quelvar {

void Node::RemoveConnections() {
    for (auto* input : _inputs)
        input->RemoveConnection();
    for (auto* output : _outputs)
        output->RemoveConnections();
    RemoveCreatedPorts();
}

void Node::RemoveInputs() {
    for (auto* input : _inputs) {
        input->HideLayout();
        input->RemoveConnection();
    }
    std::erase_if(_nodeKnobs,
                  [](const auto& knob) { return dynamic_cast<NodeInput*>(knob.get()) != nullptr; });
    _inputs.clear();
    RunTable::NoteLinksChanged();
}

void Node::AddVariableInput(int32_t& counter) {
    CreateInput("Var " + std::to_string(counter), "Object");
    ++counter;
}

void Node::RemoveVariableInput(int32_t& counter, size_t fixedInputs) {
    // With fixedInputs at 2 and 3 inputs, one goes; the next call returns here and leaves the
    // counter alone.
    if (_inputs.size() <= fixedInputs) return;
    NodeInput* last = _inputs.back();
    // A connected input would leave its source pointing at a deleted port.
    last->RemoveConnection();
    _inputs.pop_back();
    std::erase_if(_nodeKnobs, [last](const auto& knob) { return knob.get() == last; });
    RunTable::NoteLinksChanged();
    --counter;
}

} // namespace quelvar
