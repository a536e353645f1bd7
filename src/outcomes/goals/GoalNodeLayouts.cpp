/*
 * Describes the goal evaluation node's title, size and ports for the graph code.
 */
#include "graph/authoring/NodeLayout.h"
#include "outcomes/goals/GoalEvaluationNode.h"

namespace quelvar {

using namespace ports;

const NodeLayout* GoalEvaluationNode::Layout() const {
    // Built on the first call and shared by every node of this class, so the returned pointer
    // stays valid.
    static const NodeLayout layout{"Goal Evaluation",
                                   200,
                                   100,
                                   {MultiIn("In", "Flow"), In("Goal Achieved", "Bool"),
                                    In("Goal Failed", "Bool"), Out("Success rewards", "Flow"),
                                    Out("Failure consequences", "Flow")}};
    return &layout;
}

} // namespace quelvar
