#include "nodes/crew/CrewNodeRegistration.h"

#include "graph/model/NodeRegistry.h"
#include "nodes/crew/YesNoNodes.h"

namespace quelvar {

void RegisterCrewNodeClasses(NodeRegistry& nodes) {
    nodes.Register<DisplayYesNoNode>("DisplayYesNoNode");
    nodes.Register<GetYesNoResultNode>("GetYesNoResultNode");
}

} // namespace quelvar
