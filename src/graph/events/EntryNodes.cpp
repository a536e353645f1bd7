#include "graph/events/EntryNodes.h"

namespace quelvar {

void EntryNode::Execute(NodeCanvas& canvas) {
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

} // namespace quelvar
