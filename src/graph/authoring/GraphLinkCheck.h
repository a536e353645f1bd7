#pragma once

#include "graph/authoring/ContentCheck.h"

#include <vector>

namespace quelvar {

class NodeCanvas;

// Links that load but fail when the graph runs: a value whose type the input
// can never read, and a flow path or a value pull that comes back to its own
// node (the graph would run into itself until the nesting guard stops it).
// Loops are the loop nodes' business, so any such cycle is an error.
class GraphLinkCheck {
public:
    static std::vector<ContentMessage> CheckCanvas(const NodeCanvas& canvas);
};

} // namespace quelvar
