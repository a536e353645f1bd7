#pragma once

#include "graph/model/GraphMemory.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace quelvar {

class Node;
class NodeOutput;
class QuelvarNode;

// Throws InvalidCastException for a node that is not of the requested kind.
[[noreturn]] void ThrowNodeCastFailure(const Node& node, const std::type_info& requested);

// The edge of a node a knob sits on.
enum class NodeSide { Bottom = 1, Right = 2, Top = 3, Left = 4 };

// The links of a knob and the knobs of a node, kept in the graph's memory.
template <typename T> using GraphList = std::vector<T, graph_memory::Allocator<T>>;

// One port of a node. The connected flag is stored with the graph and is the
// only "connected" test the runtime makes, even where it disagrees with the
// connection lists.
class NodeKnob {
public:
    virtual ~NodeKnob() = default;
    NodeKnob(const NodeKnob&) = delete;
    NodeKnob& operator=(const NodeKnob&) = delete;
    static void* operator new(std::size_t size) { return graph_memory::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { graph_memory::Free(block, size); }

    const std::string& Name() const { return _name; }
    const std::string& TypeID() const { return _typeID; }
    Node& Body() const { return *_body; }
    NodeSide Side() const { return _side; }
    float SidePosition() const { return _sidePosition; }
    bool IsConnected() const { return _isConnected; }

    static constexpr float HIDDEN_SIDE_POSITION = -1e10f;
    // Authoring: moves a knob about to be dropped off the editor's drawing area.
    void HideLayout() { _sidePosition = HIDDEN_SIDE_POSITION; }

protected:
    NodeKnob(Node& body, std::string name, std::string typeID, NodeSide side, float sidePosition)
        : _name(std::move(name)), _typeID(std::move(typeID)), _body(&body), _side(side),
          _sidePosition(sidePosition) {}

    // The node across a link, with its runtime kind found once at load so
    // that flow steps and pulls never cast.
    struct Across {
        Node* Body = nullptr;
        QuelvarNode* Runtime = nullptr;
    };
    static Across AcrossTo(NodeKnob* knob);

    // The node across from this knob, as T. An absent node gives none; a node
    // of another kind is an invalid cast.
    template <typename T> static T* NodeAs(const Across& across);

private:
    friend class CanvasLoader;
    friend class Node;
    friend class NodeInput;
    friend class NodeMultiInput;
    friend class NodeOutput;

    std::string _name;
    std::string _typeID;
    Node* _body;
    NodeSide _side;
    float _sidePosition;
    bool _isConnected = false;
};

// A single-connection input.
class NodeInput : public NodeKnob {
public:
    NodeInput(Node& body, std::string name, std::string typeID, NodeSide side, float sidePosition)
        : NodeKnob(body, std::move(name), std::move(typeID), side, sidePosition) {}

    NodeOutput* Connection() const { return _connection; }

    // Deliberately not virtual: a multi-input reached as a NodeInput answers
    // from its single connection, which is always empty.
    template <typename T> T* GetCustomNodeAcrossConnection() const { return NodeAs<T>(_across); }

    // Authoring: detaches this input from its source(s), telling the editor
    // callbacks; an output left with no connection is no longer flagged.
    virtual void RemoveConnection();

private:
    friend class CanvasLoader;
    friend class NodeOutput;
    friend class RunTable;

    NodeOutput* _connection = nullptr;
    Across _across;
};

// An input with several sources, in the order they were connected. Its single
// connection is never set.
class NodeMultiInput : public NodeInput {
public:
    using NodeInput::NodeInput;

    const GraphList<NodeOutput*>& Connections() const { return _connections; }

    template <typename T> T* GetCustomNodeAcrossConnection() const { return NodeAs<T>(_firstAcross); }

    // Unlike the single input's, tells neither node of the removal.
    void RemoveConnection() override;

private:
    friend class CanvasLoader;
    friend class NodeOutput;

    GraphList<NodeOutput*> _connections;
    Across _firstAcross;
};

class NodeOutput : public NodeKnob {
public:
    NodeOutput(Node& body, std::string name, std::string typeID, NodeSide side, float sidePosition,
               int32_t portIndex)
        : NodeKnob(body, std::move(name), std::move(typeID), side, sidePosition), _portIndex(portIndex) {}

    // The inputs fed by this output, in the order they were connected.
    const GraphList<NodeInput*>& Connections() const { return _connections; }
    // This output's position among its node's outputs.
    int32_t PortIndex() const { return _portIndex; }

    // The node of the input connected first.
    template <typename T> T* GetCustomNodeAcrossConnection() const { return NodeAs<T>(_firstAcross); }

    // Authoring: detaches every input this output feeds.
    void RemoveConnections();

private:
    friend class CanvasLoader;
    friend class Node;
    friend class RunTable;
    friend class NodeInput;
    friend class NodeMultiInput;

    // Drops one fed input; the flag goes with the last one.
    void Forget(const NodeInput& input);

    // Beside the connected flag, which a step reads just before it.
    Across _firstAcross;
    int32_t _portIndex;
    GraphList<NodeInput*> _connections;
};

template <typename T> T* NodeKnob::NodeAs(const Across& across) {
    if constexpr (std::is_same_v<T, QuelvarNode>) {
        if (across.Runtime || !across.Body) return across.Runtime;
    } else {
        if (!across.Body) return nullptr;
        if (auto* found = dynamic_cast<T*>(across.Body)) return found;
    }
    ThrowNodeCastFailure(*across.Body, typeid(T));
}

} // namespace quelvar
