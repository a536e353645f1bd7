#pragma once

#include "graph/authoring/NodeMessageLog.h"
#include "graph/model/NodeKnob.h"
#include "graph/model/RunTable.h"
#include "platform/math/Vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

namespace platform {
class AssetReader;
}

class NodeCanvas;
struct AuthoredFields;
struct NodeLayout;

struct NodeRect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
};

// One node of a graph: its title, its place, and its ports in creation order
// (a port's position in Inputs or Outputs is its index). Loaded with its canvas
// and never rewired at run time.
class Node {
public:
    static constexpr int32_t INDEX_UNDEFINED = -1;
    static constexpr float DEFAULT_SIDE_POSITION = 20;

    Node() = default;
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    static void* operator new(std::size_t size) { return graph_memory::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { graph_memory::Free(block, size); }

    // The node kind's type identifier, a constant per kind.
    virtual std::string_view GetID() const = 0;
    // The node's text form for the authoring tool: its type identifier unless the kind says more.
    virtual std::string ToString() const { return std::string(GetID()); }
    // Reads the kind's authored fields; references resolve once every asset exists.
    virtual void LoadFields(platform::AssetReader& reader);
    // Runs once the canvas has loaded and every reference is resolved.
    virtual void NodeEnable() {}
    // The node as the runtime runs it; none for a node that cannot run.
    virtual QuelvarNode* RuntimeNode() { return nullptr; }

    const std::string& Name() const { return _name; }
    const NodeRect& Rect() const { return _rect; }
    // Where the editor draws the node's content inside its rectangle.
    platform::Vector2 ContentOffset() const { return _contentOffset; }
    int32_t Index() const { return _index; }
    // The canvas the node last ran or was pulled in.
    NodeCanvas* ParentCanvas() const { return _parentCanvas; }

    const GraphList<NodeInput*>& Inputs() const { return _inputs; }
    const GraphList<NodeOutput*>& Outputs() const { return _outputs; }
    // Port k; an index the node does not have throws EngineException.
    // Inline: every flow step and pull asks for a port.
    NodeInput& Input(int32_t index) const {
        if (index < 0 || static_cast<size_t>(index) >= _inputs.size()) ThrowNoPort("input", index);
        return *_inputs[static_cast<size_t>(index)];
    }
    NodeOutput& Output(int32_t index) const {
        if (index < 0 || static_cast<size_t>(index) >= _outputs.size()) ThrowNoPort("output", index);
        return *_outputs[static_cast<size_t>(index)];
    }

    // Stores the node's number on the canvas in Index.
    void SetNodeNumber(const NodeCanvas* canvas);

    // Authoring operations: the content check and the tests call them, a
    // running graph never does.

    // What the kind's Create makes; none for a kind that cannot be created here.
    virtual const NodeLayout* Layout() const { return nullptr; }
    // Places a fresh node, titles it and makes the kind's ports. A kind
    // without a layout, or a node that already has ports, throws.
    void Create(platform::Vector2 position);
    // A new node of the same class, created 20 right of and below this one,
    // with the kind's authored fields copied and no connections.
    std::unique_ptr<Node> Duplicate() const;
    // Whether the node may join the canvas; sets its canvas when it may.
    virtual bool InitBase(NodeCanvas& canvas);

    // The validation pass: sets the node's canvas, refreshes Index, numbers the messages from 0,
    // runs OnNodeValidate and drops the messages this pass no longer logs.
    void Validate(NodeCanvas& canvas);
    // Records an authoring message under the next message id; meant for
    // OnNodeValidate, and logs an error when called outside it.
    void LogMessage(std::string_view message, EMessageType type);
    const NodeMessageLog& Messages() const;

    // The authoring version the node was stored under, and the kind's own.
    int32_t NodeVersion() const { return _nodeVersion; }
    virtual int32_t GetCurrentNodeVersion() const { return 1; }
    // Migrates a node stored under an older version: the kind's OnRecreate
    // names the ports to keep or make; every other port is disconnected and
    // removed, and the ports take the order of those calls.
    void Recreate();
    const std::vector<std::string>& RecreationLog() const;
    // Before the ports are built again for a new mode: disconnects every input and every
    // input the outputs feed, then drops every port.
    virtual void RemoveConnections();

    // Told when a connection of theirs is removed.
    virtual void OnDeleteInputConnection(NodeInput& /*input*/) {}
    virtual void OnDeleteOutputConnection(NodeOutput& /*output*/, NodeInput& /*input*/) {}

protected:
    virtual void OnNodeValidate() {}
    // Copies what Duplicate keeps of this kind; the base reads the fields the copied node
    // was loaded with (or copied from) again, binding its references to the same assets.
    virtual void CopyAuthoredFields(const Node& from);
    virtual void OnRecreate(NodeRect /*position*/) {}
    // Keeps the first output not yet kept that has the previous name (or the
    // name) and the type, under the name; makes a new one when there is none.
    void RecreateOutput(std::string name, std::string typeID, std::string_view previousName = {});
    // For a kind whose Duplicate builds the ports of the copied mode: drops the
    // ports Create made (a fresh node's, never connected).
    void RemoveCreatedPorts();
    // An author's "Var n" input of a node with text parameters: "Var " and the counter,
    // of port type "Object"; the counter goes up.
    void AddVariableInput(int32_t& counter);
    // Past the fixed inputs only: the last input is disconnected, then dropped, and the
    // counter goes down.
    void RemoveVariableInput(int32_t& counter, size_t fixedInputs);
    // The same as RemoveConnections for the inputs alone, each hidden first; the outputs stay.
    void RemoveInputs();
    void TakeSizeOf(const Node& copied) {
        _rect.Width = copied._rect.Width;
        _rect.Height = copied._rect.Height;
    }

    // With a canvas, and when forced or the stored index is undefined: the
    // node's position in the canvas's list. Otherwise (or when the node is not
    // in that list) the stored index.
    int32_t GetNodeNumber(bool force, const NodeCanvas* canvas) const;

    // Written only on a change, so that a run does not dirty every node it passes.
    void SetParentCanvas(NodeCanvas& canvas) {
        if (_parentCanvas != &canvas) _parentCanvas = &canvas;
    }

    // The run table's link of output k; none for an output the node does not
    // have, or while the node has no table. Inline: every flow step asks for one.
    const RunLink* RunOutput(int32_t index) {
        if (_runRevision != RunTable::Revision()) RefreshRunTable();
        if (_runRevision != RunTable::Revision() || static_cast<uint32_t>(index) >= _runOutputCount)
            return nullptr;
        return _runLinks + _runInputCount + index;
    }
    // The run table's link of one of this node's inputs, found by the knob's
    // place among the inputs; none for a knob of another node, or while the
    // node has no table.
    const RunLink* RunInput(const NodeInput& input) {
        if (_runRevision != RunTable::Revision()) RefreshRunTable();
        if (_runRevision != RunTable::Revision()) return nullptr;
        for (uint32_t k = 0; k < _runInputCount; ++k) {
            if (_inputs[k] == &input) return _runLinks + k;
        }
        return nullptr;
    }
    // After an edit: has the canvas whose table the node is in build it again.
    [[gnu::cold]] void RefreshRunTable();

    NodeInput& CreateInput(std::string name, std::string typeID, NodeSide side = NodeSide::Left,
                           float position = DEFAULT_SIDE_POSITION);
    NodeMultiInput& CreateMutliInput(std::string name, std::string typeID, NodeSide side = NodeSide::Left,
                                     float position = DEFAULT_SIDE_POSITION);
    NodeOutput& CreateOutput(std::string name, std::string typeID, NodeSide side = NodeSide::Right,
                             float position = DEFAULT_SIDE_POSITION);

private:
    friend class CanvasLoader;
    friend class RunTable;

    template <typename Knob, typename List> Knob& AddKnob(List& list, std::unique_ptr<Knob> knob);
    [[noreturn]] void ThrowNoPort(std::string_view kind, int32_t index) const;
    void RecordRecreation(std::string line);
    void RemoveKnob(NodeKnob& knob);

    // What every step and pull touches comes first, on the cache line of the vtable pointer.
    const RunLink* _runLinks = nullptr;
    uint64_t _runRevision = 0;
    uint32_t _runInputCount = 0;
    uint32_t _runOutputCount = 0;
    NodeCanvas* _parentCanvas = nullptr;
    GraphList<NodeInput*> _inputs;
    GraphList<NodeOutput*> _outputs;
    NodeCanvas* _runOwner = nullptr;
    std::string _name;
    NodeRect _rect;
    platform::Vector2 _contentOffset{10, 0};
    GraphList<std::unique_ptr<NodeKnob>> _nodeKnobs;
    int32_t _index = INDEX_UNDEFINED;
    int32_t _nodeVersion = 1;
    // What only the authoring operations keep, made by the first of them: a loaded node that is
    // never validated or migrated stays small.
    struct AuthoringState {
        NodeMessageLog Messages;
        std::vector<std::string> RecreationLog;
        GraphList<NodeInput*> RecreatedInputs;
        GraphList<NodeOutput*> RecreatedOutputs;
    };
    AuthoringState& Authoring();
    std::unique_ptr<AuthoringState> _authoring;
    // Shared by a loaded node and its duplicates; none for a created node.
    std::shared_ptr<const AuthoredFields> _authoredFields;
};

} // namespace quelvar
