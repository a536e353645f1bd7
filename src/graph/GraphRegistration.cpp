#include "graph/GraphRegistration.h"

#include "graph/events/EntryNodes.h"
#include "graph/functions/FunctionCallNodes.h"
#include "graph/functions/FunctionValueNodes.h"
#include "graph/functions/NodeFunction.h"
#include "platform/assets/AssetDatabase.h"

namespace quelvar {

void RegisterGraphTypes(platform::AssetDatabase& database, NodeRegistry& nodes) {
    database.RegisterType<NodeFunction>("NodeFunction");

    nodes.Register<OnPrepareNode>("OnPrepareNode");
    nodes.Register<OnActionNode>("OnActionNode");
    nodes.Register<OnReportNode>("OnReportNode");
    nodes.Register<OnExpeditionStartNode>("OnExpeditionStartNode");
    nodes.Register<OnEvaluateCharacterReturnNode>("OnEvaluateCharacterReturnNode");
    nodes.Register<StartNode>("StartNode");
    nodes.Register<ExecuteFunctionNode>("ExecuteFunctionNode");
    nodes.Register<ExecuteFunctionOnlyNode>("ExecuteFunctionOnlyNode");
    nodes.Register<GetInputValueNode>("GetInputValueNode");
    nodes.Register<SetOutputValueNode>("SetOutputValueNode");
}

} // namespace quelvar
