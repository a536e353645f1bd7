#pragma once

#include "platform/lifetime/Trackable.h"
#include "platform/lifetime/Weak.h"

#include <functional>
#include <vector>

namespace quelvar {

class Node;
class NodeInput;

// Something that wants to hear of authoring changes to graphs.
class NodeCallbackReceiver : public platform::Trackable {
public:
    virtual void OnAddNode(Node& /*node*/) {}
    virtual void OnRemoveConnection(NodeInput& /*input*/) {}
};

// The authoring notices: one static handler for added nodes, then every
// receiver in registration order. A receiver that is gone is dropped.
class NodeEditorCallbacks {
public:
    using AddNodeHandler = std::function<void(Node&)>;

    static void SetAddNodeHandler(AddNodeHandler handler);
    static void AddReceiver(NodeCallbackReceiver& receiver);
    static void RemoveAll();

    static void IssueOnAddNode(Node& node);
    static void IssueOnRemoveConnection(NodeInput& input);

private:
    template <typename Call> static void EachReceiver(const Call& call);

    static inline AddNodeHandler _addNodeHandler;
    static inline std::vector<platform::Weak<NodeCallbackReceiver>> _receivers;
};

} // namespace quelvar
