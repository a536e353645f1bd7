/*
 * Tells editor listeners about added nodes and removed connections. A single replaceable handler
 * hears of an added node first, then each live receiver; removed connections go to receivers only.
 */
#include "graph/authoring/NodeEditorCallbacks.h"

#include <algorithm>

namespace quelvar {

void NodeEditorCallbacks::SetAddNodeHandler(AddNodeHandler handler) {
    _addNodeHandler = std::move(handler);
}

void NodeEditorCallbacks::AddReceiver(NodeCallbackReceiver& receiver) {
    _receivers.emplace_back(&receiver);
}

void NodeEditorCallbacks::RemoveAll() {
    _addNodeHandler = nullptr;
    _receivers.clear();
}

template <typename Call> void NodeEditorCallbacks::EachReceiver(const Call& call) {
    std::erase_if(_receivers, [](const auto& receiver) { return !receiver.IsAlive(); });
    // A receiver may add another while it is told.
    const auto receivers = _receivers;
    // The loop runs over a copy so that a receiver list growing during a call cannot invalidate
    // it. Get is tested again because a receiver may die during an earlier call.
    for (const auto& receiver : receivers) {
        if (auto* live = receiver.Get()) call(*live);
    }
}

void NodeEditorCallbacks::IssueOnAddNode(Node& node) {
    if (_addNodeHandler) _addNodeHandler(node);
    EachReceiver([&node](NodeCallbackReceiver& receiver) { receiver.OnAddNode(node); });
}

void NodeEditorCallbacks::IssueOnRemoveConnection(NodeInput& input) {
    EachReceiver([&input](NodeCallbackReceiver& receiver) { receiver.OnRemoveConnection(input); });
}

} // namespace quelvar
