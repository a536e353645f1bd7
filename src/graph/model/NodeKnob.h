#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace quelvar {

class Node;
class NodeOutput;

// Throws InvalidCastException for a node that is not of the requested kind.
[[noreturn]] void ThrowNodeCastFailure(const Node& node, const std::type_info& requested);

// The edge of a node a knob sits on.
enum class NodeSide { Bottom = 1, Right = 2, Top = 3, Left = 4 };

// One port of a node. The connected flag is stored with the graph and is the
// only "connected" test the runtime makes, even where it disagrees with the
// connection lists.
class NodeKnob {
public:
    virtual ~NodeKnob() = default;
    NodeKnob(const NodeKnob&) = delete;
    NodeKnob& operator=(const NodeKnob&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& TypeID() const { return _typeID; }
    Node& Body() const { return *_body; }
    NodeSide Side() const { return _side; }
    float SidePosition() const { return _sidePosition; }
    bool IsConnected() const { return _isConnected; }

protected:
    NodeKnob(Node& body, std::string name, std::string typeID, NodeSide side, float sidePosition)
        : _name(std::move(name)), _typeID(std::move(typeID)), _body(&body), _side(side),
          _sidePosition(sidePosition) {}

    // The node across from this knob, as T. An absent node gives none; a node
    // of another kind is an invalid cast.
    template <typename T> static T* NodeAs(Node* node);

private:
    friend class CanvasLoader;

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
    template <typename T> T* GetCustomNodeAcrossConnection() const;

private:
    friend class CanvasLoader;

    NodeOutput* _connection = nullptr;
};

// An input with several sources, in the order they were connected. Its single
// connection is never set.
class NodeMultiInput : public NodeInput {
public:
    using NodeInput::NodeInput;

    const std::vector<NodeOutput*>& Connections() const { return _connections; }

    template <typename T> T* GetCustomNodeAcrossConnection() const;

private:
    friend class CanvasLoader;

    std::vector<NodeOutput*> _connections;
};

class NodeOutput : public NodeKnob {
public:
    NodeOutput(Node& body, std::string name, std::string typeID, NodeSide side, float sidePosition)
        : NodeKnob(body, std::move(name), std::move(typeID), side, sidePosition) {}

    // The inputs fed by this output, in the order they were connected.
    const std::vector<NodeInput*>& Connections() const { return _connections; }

    // The node of the input connected first.
    template <typename T> T* GetCustomNodeAcrossConnection() const;

private:
    friend class CanvasLoader;

    std::vector<NodeInput*> _connections;
};

template <typename T> T* NodeKnob::NodeAs(Node* node) {
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    ThrowNodeCastFailure(*node, typeid(T));
}

template <typename T> T* NodeInput::GetCustomNodeAcrossConnection() const {
    return NodeAs<T>(_connection ? &_connection->Body() : nullptr);
}

template <typename T> T* NodeMultiInput::GetCustomNodeAcrossConnection() const {
    return NodeAs<T>(_connections.empty() ? nullptr : &_connections.front()->Body());
}

template <typename T> T* NodeOutput::GetCustomNodeAcrossConnection() const {
    return NodeAs<T>(_connections.empty() ? nullptr : &_connections.front()->Body());
}

} // namespace quelvar
