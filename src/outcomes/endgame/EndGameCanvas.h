#pragma once

#include "graph/model/NodeCanvas.h"

namespace quelvar {

// One slide of an ending: a graph whose nodes fill the end-of-game scene's
// text slots and switch its pictures.
class EndGameCanvas : public NodeCanvas {
public:
    // Runs the graph from its "GE_StartNode". The whole flow runs in one step,
    // so this is a plain call; a graph without that node, or a node's failure,
    // throws to the caller.
    void Run() { ExecuteNode(START_NODE_ID); }

    static constexpr std::string_view START_NODE_ID = "GE_StartNode";
};

} // namespace quelvar
