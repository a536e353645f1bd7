#pragma once

#include "graph/authoring/ContentCheck.h"

#include <vector>

namespace quelvar {

class NodeCanvas;

// Ports come from the canvas record, so a cut or retyped port loads clean and
// fails only when the graph runs. This compares each node's ports with those a
// fresh node of its class makes (with the node's authored fields, which set
// some port types), and ports beyond them with the ports its family lets
// authors add: a wrong count, kind or type is an error, another name a warning.
class PortCheck {
public:
    static std::vector<ContentMessage> CheckCanvas(const NodeCanvas& canvas);
};

} // namespace quelvar
