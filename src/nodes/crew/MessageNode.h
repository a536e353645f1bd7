#pragma once

#include "graph/events/EventNode.h"

namespace quelvar {

// The kind of the nodes that show or hand out event texts. Its only own
// behaviour is the authoring tool's header style, so at run time it is a
// plain event node.
class MessageNode : public EventNode {};

} // namespace quelvar
