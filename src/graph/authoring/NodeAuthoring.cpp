// Node's authoring operations: creating, duplicating, validating and
// migrating nodes. A running graph calls none of them.
#include "graph/authoring/AuthoredFields.h"
#include "graph/authoring/NodeLayout.h"
#include "graph/model/Node.h"
#include "graph/model/NodeCanvas.h"
#include "graph/model/NodeRegistry.h"
#include "platform/assets/JsonAssetReader.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace quelvar {

namespace {

constexpr float DUPLICATE_OFFSET = 20;

template <typename Knob> bool Holds(const GraphList<Knob*>& knobs, const NodeKnob* knob) {
    return std::find(knobs.begin(), knobs.end(), knob) != knobs.end();
}

} // namespace

// Builds the ports from the class's layout, in layout order. The node must have a layout and no
// knobs yet, and both conditions are tested before anything is changed, so a refused call leaves
// the node as it was.
void Node::Create(platform::Vector2 position) {
    const NodeLayout* layout = Layout();
    if (!layout) throw platform::EngineException(fmt::format("{0} has no Create", GetID()));
    if (!_nodeKnobs.empty()) throw platform::EngineException(fmt::format("{0} is created already", GetID()));
    _rect = {position.X, position.Y, layout->Width, layout->Height};
    _name = std::string(layout->Title);
    for (const auto& port : layout->Ports) {
        std::string name(port.Name);
        std::string type(port.Type);
        switch (port.PortKind) {
        case NodePortLayout::Kind::Input:
            CreateInput(std::move(name), std::move(type));
            break;
        case NodePortLayout::Kind::MultiInput:
            CreateMutliInput(std::move(name), std::move(type));
            break;
        case NodePortLayout::Kind::Output:
            CreateOutput(std::move(name), std::move(type), port.Side.value_or(NodeSide::Right));
            break;
        }
    }
}

// Creates the ports first and then reads the authored fields into the copy. A node at (100, 50) is
// duplicated at (120, 70), so the two do not coincide. The caller owns the result, which this
// method does not add to a canvas.
std::unique_ptr<Node> Node::Duplicate() const {
    auto copy = NodeRegistry::Instance().CreateSameClass(*this);
    if (!copy) throw platform::EngineException(fmt::format("The class of {0} is not registered", GetID()));
    copy->Create({_rect.X + DUPLICATE_OFFSET, _rect.Y + DUPLICATE_OFFSET});
    copy->CopyAuthoredFields(*this);
    return copy;
}

void Node::CopyAuthoredFields(const Node& from) {
    // Without a stored record there is nothing to read again, so the copy keeps the values it was
    // created with.
    if (!from._authoredFields) return;
    const auto& authored = *from._authoredFields;
    platform::ContentReport report;
    platform::JsonAssetReader reader(authored.Record, {}, {}, report);
    LoadFields(reader);
    // References are resolved against the assets bound to the source node, not looked up anew. An
    // identifier absent from that map resolves to null.
    reader.ResolveReferences([&authored](std::string_view guid) -> platform::DataAsset* {
        const auto bound = authored.References->find(guid);
        return bound != authored.References->end() ? bound->second : nullptr;
    });
    // The fields loaded once, so a failure here is the kind's own reading going wrong.
    if (!report.Errors().empty())
        throw platform::EngineException(
            fmt::format("{0} could not copy its fields: {1}", GetID(), report.Errors().front()));
    // Passing the record on lets the copy be duplicated in turn. It is assigned only after a
    // reading without reported errors.
    _authoredFields = from._authoredFields;
}

void Node::RemoveCreatedPorts() {
    // The port lists hold pointers to knobs owned by _nodeKnobs, so they are emptied before their
    // owners are destroyed.
    _inputs.clear();
    _outputs.clear();
    _nodeKnobs.clear();
    RunTable::NoteLinksChanged();
}

bool Node::InitBase(NodeCanvas& canvas) {
    _parentCanvas = &canvas;
    return true;
}

void Node::Validate(NodeCanvas& canvas) {
    _parentCanvas = &canvas;
    // The canvas and index are set before OnNodeValidate, so the hook can use both.
    _index = GetNodeNumber(true, &canvas);
    auto& messages = Authoring().Messages;
    messages.BeginPass();
    try {
        // The pass has to be closed on either exit, because LogMessage tests whether one is open.
        // The exception is rethrown for the caller to report, as ContentCheck does.
        OnNodeValidate();
    } catch (...) {
        messages.EndPass();
        throw;
    }
    messages.EndPass();
}

// Outside a validation pass this logs an error and still adds the message.
void Node::LogMessage(std::string_view message, EMessageType type) {
    auto& messages = Authoring().Messages;
    if (!messages.InsidePass())
        platform::Log::Error("This function needs to be invoked inside OnNodeValidate");
    messages.Add(message, type);
}

void Node::RecordRecreation(std::string line) {
    platform::Log::Info("{0}", line);
    Authoring().RecreationLog.push_back(std::move(line));
}

void Node::RemoveKnob(NodeKnob& knob) {
    // The connection state and the log line are taken first, since the links are cut and the knob
    // destroyed below. After the erase, the caller's reference is invalid. The method does not
    // itself remove the pointer from _inputs or _outputs; Recreate replaces those lists
    // afterwards.
    const bool connected = knob.IsConnected();
    RecordRecreation(connected
                         ? fmt::format("Removing knob with connection, {0} in {1}", knob.Name(), GetID())
                         : fmt::format("Removing knob {0} in {1}", knob.Name(), GetID()));
    if (auto* output = dynamic_cast<NodeOutput*>(&knob)) {
        output->RemoveConnections();
    } else {
        static_cast<NodeInput&>(knob).RemoveConnection();
    }
    std::erase_if(_nodeKnobs, [&knob](const auto& owned) { return owned.get() == &knob; });
    RunTable::NoteLinksChanged();
}

// Migrates the node by letting OnRecreate gather the ports to keep or create in the Recreated
// lists. Ports that were not gathered are removed, then the gathered lists become the node's own,
// so their order becomes the port order.
void Node::Recreate() {
    auto& state = Authoring();
    state.RecreationLog.clear();
    RecordRecreation(fmt::format("Recreation of node {0} started", GetID()));
    state.RecreatedInputs.clear();
    state.RecreatedOutputs.clear();
    OnRecreate(_rect);
    RecordRecreation("Removing unused knobs");
    for (NodeInput* input : std::vector(_inputs)) {
        if (!Holds(state.RecreatedInputs, input)) RemoveKnob(*input);
    }
    for (NodeOutput* output : std::vector(_outputs)) {
        if (!Holds(state.RecreatedOutputs, output)) RemoveKnob(*output);
    }
    _inputs = std::move(state.RecreatedInputs);
    _outputs = std::move(state.RecreatedOutputs);
    state.RecreatedInputs.clear();
    state.RecreatedOutputs.clear();
    // Indexes are renumbered because dropping or reordering outputs shifts them: if the middle one
    // of three is removed, the last goes from 2 to 1.
    for (size_t i = 0; i < _outputs.size(); ++i) {
        _outputs[i]->_portIndex = static_cast<int32_t>(i);
    }
    RunTable::NoteLinksChanged();
    // The node now has the kind's layout; a second migration would find nothing to do.
    _nodeVersion = GetCurrentNodeVersion();
    RecordRecreation(fmt::format("Recreation of node {0} finished", GetID()));
}

// Keeps a stored output when name and type both match, so its links survive a rename. With
// previousName "Out" and name "Result", the old "Out" is renamed and reused; if its type differs,
// a new output is made and Recreate later removes the old one unless another call claims it.
void Node::RecreateOutput(std::string name, std::string typeID, std::string_view previousName) {
    RecordRecreation(fmt::format("Recreating output {0} in {1}", name, GetID()));
    const std::string_view searched = previousName.empty() ? std::string_view(name) : previousName;
    auto& recreated = Authoring().RecreatedOutputs;
    for (NodeOutput* output : _outputs) {
        // An output already claimed is skipped, so two calls with the same name and type take two
        // different stored outputs.
        if (Holds(recreated, output) || output->Name() != searched || output->TypeID() != typeID) {
            continue;
        }
        output->_name = std::move(name);
        recreated.push_back(output);
        return;
    }
    RecordRecreation(fmt::format("Output {0} in {1} was not found, creating new output.", name, GetID()));
    // The index given here is provisional; Recreate renumbers all outputs at the end.
    auto knob = std::make_unique<NodeOutput>(*this, std::move(name), std::move(typeID), NodeSide::Right,
                                             DEFAULT_SIDE_POSITION, static_cast<int32_t>(_outputs.size()));
    recreated.push_back(knob.get());
    _nodeKnobs.push_back(std::move(knob));
}

} // namespace quelvar
