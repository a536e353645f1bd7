/*
 * Finds the event behind a node's canvas, and reports open inputs at validation as log messages
 * instead of exceptions.
 */
#include "graph/events/EventNode.h"
#include "graph/events/EventNodeKinds.h"

#include "graph/events/QuelvarEvent.h"
#include "graph/functions/NodeFunction.h"
#include "graph/model/PortTypes.h"

#include <fmt/format.h>

namespace quelvar {

QuelvarEvent* EventNode::ParentEvent() const {
    NodeCanvas* canvas = ParentCanvas();
    if (!canvas) return nullptr;
    // A pointer dynamic_cast gives null on a mismatch, so the two kinds are tried in turn and only
    // another canvas reaches the throw.
    if (auto* function = dynamic_cast<NodeFunction*>(canvas)) {
        return function->GetOriginalCanvasAs<QuelvarEvent>();
    }
    if (auto* event = dynamic_cast<QuelvarEvent*>(canvas)) return event;
    throw InvalidCastException(ReadableTypeName(typeid(*canvas)), ReadableTypeName(typeid(QuelvarEvent)));
}

void EventNode::OnNodeValidate() {
    if (Inputs().empty()) return;
    const NodeInput& input = Input(0);
    const auto& name = input.Name();
    // Names are compared exactly, so the spellings with four and five leading spaces are listed
    // beside the plain one.
    const bool namedIn = name == "In" || name == "    In" || name == "     In";
    if (input.IsConnected() || input.TypeID() != FLOW_PORT_TYPE || !namedIn) return;
    LogMessage(
        fmt::format("IN flow input is not connected in node {0}. This node will never be invoked.", GetID()),
        EMessageType::WARNING);
}

void PlayerDecisionNode::ValidateResultInput(int32_t resultInputIndex) {
    EventNode::OnNodeValidate();
    const auto index = static_cast<size_t>(resultInputIndex);
    // The size test guards the access after it. A negative index becomes a huge size_t and is
    // reported as unconnected too.
    if (Inputs().size() <= index || !Inputs()[index]->IsConnected()) {
        LogMessage(fmt::format("Result input is not connected: {0}", GetID()), EMessageType::ERROR);
    }
}

} // namespace quelvar
