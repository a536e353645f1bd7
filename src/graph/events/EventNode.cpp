#include "graph/events/EventNode.h"

#include "graph/events/QuelvarEvent.h"
#include "graph/functions/NodeFunction.h"

namespace quelvar {

QuelvarEvent* EventNode::ParentEvent() const {
    NodeCanvas* canvas = ParentCanvas();
    if (!canvas) return nullptr;
    if (auto* function = dynamic_cast<NodeFunction*>(canvas)) {
        return function->GetOriginalCanvasAs<QuelvarEvent>();
    }
    if (auto* event = dynamic_cast<QuelvarEvent*>(canvas)) return event;
    throw InvalidCastException(ReadableTypeName(typeid(*canvas)), ReadableTypeName(typeid(QuelvarEvent)));
}

} // namespace quelvar
