/*
 * Makes a node's ports, finds its number on a canvas, has its run table rebuilt and gives access
 * to authoring state that is created on demand. The three port makers share AddKnob, which takes
 * ownership of the knob, appends it to the inputs or outputs and marks the links as changed.
 */
#include "graph/model/Node.h"

#include "graph/errors/GraphExceptions.h"
#include "graph/model/NodeCanvas.h"
#include "graph/values/NodeValue.h"

#include <fmt/format.h>

#include <algorithm>

namespace quelvar {

void ThrowNodeCastFailure(const Node& node, const std::type_info& requested) {
    throw InvalidCastException(ReadableTypeName(typeid(node)), ReadableTypeName(requested));
}

void Node::LoadFields(platform::AssetReader&) {}

Node::AuthoringState& Node::Authoring() {
    if (!_authoring) _authoring = std::make_unique<AuthoringState>();
    return *_authoring;
}

// Reading does not create the authoring state; nodes without it share one empty log. A reference
// to that log stays empty even after this node records messages.
const NodeMessageLog& Node::Messages() const {
    static const NodeMessageLog none;
    return _authoring ? _authoring->Messages : none;
}

const std::vector<std::string>& Node::RecreationLog() const {
    static const std::vector<std::string> none;
    return _authoring ? _authoring->RecreationLog : none;
}

NodeKnob::Across NodeKnob::AcrossTo(NodeKnob* knob) {
    if (!knob) return {};
    return {&knob->Body(), knob->Body().RuntimeNode()};
}

void Node::ThrowNoPort(std::string_view kind, int32_t index) const {
    throw platform::EngineException(fmt::format("{0} has no {1} of index {2}", GetID(), kind, index));
}

int32_t Node::GetNodeNumber(bool force, const NodeCanvas* canvas) const {
    if (!canvas || (!force && _index != INDEX_UNDEFINED)) return _index;
    const auto& nodes = canvas->Nodes();
    const auto found =
        std::find_if(nodes.begin(), nodes.end(), [this](const auto& node) { return node.get() == this; });
    return found == nodes.end() ? _index : static_cast<int32_t>(found - nodes.begin());
}

void Node::SetNodeNumber(const NodeCanvas* canvas) {
    // Unforced, so an index already set is kept even when the node has moved in the canvas's list.
    _index = GetNodeNumber(false, canvas);
}

template <typename Knob, typename List> Knob& Node::AddKnob(List& list, std::unique_ptr<Knob> knob) {
    Knob& added = *knob;
    // Ownership goes to _nodeKnobs while the port list holds a bare pointer, which stays valid as
    // the lists grow because the knob itself does not move.
    _nodeKnobs.push_back(std::move(knob));
    list.push_back(&added);
    RunTable::NoteLinksChanged();
    return added;
}

void Node::RefreshRunTable() {
    // Without an owner nothing is built; RunInput and RunOutput then still see a differing
    // revision and answer none.
    if (_runOwner) _runOwner->BuildRunTable();
}

NodeInput& Node::CreateInput(std::string name, std::string typeID, NodeSide side, float position) {
    return AddKnob(_inputs,
                   std::make_unique<NodeInput>(*this, std::move(name), std::move(typeID), side, position));
}

NodeMultiInput& Node::CreateMutliInput(std::string name, std::string typeID, NodeSide side, float position) {
    return AddKnob(
        _inputs, std::make_unique<NodeMultiInput>(*this, std::move(name), std::move(typeID), side, position));
}

NodeOutput& Node::CreateOutput(std::string name, std::string typeID, NodeSide side, float position) {
    // Read before the output is added: with two outputs present, the new one gets index 2.
    const auto portIndex = static_cast<int32_t>(_outputs.size());
    return AddKnob(_outputs, std::make_unique<NodeOutput>(*this, std::move(name), std::move(typeID), side,
                                                          position, portIndex));
}

} // namespace quelvar
