#include "nodes/world/WorldNodeRegistration.h"

#include "graph/model/NodeRegistry.h"
#include "nodes/world/DeckNodes.h"
#include "nodes/world/ResourceNodes.h"

namespace quelvar {

void RegisterWorldNodeClasses(NodeRegistry& nodes) {
    nodes.Register<ActivateDeckNode>("ActivateDeckNode");
    nodes.Register<DeactivateDeckNode>("DeactivateDeckNode");
    nodes.Register<IsDeckActiveNode>("IsDeckActiveNode");
    nodes.Register<GetRandomEventFromDeckNode>("GetRandomEventFromDeckNode");
    nodes.Register<AddResourceNode>("AddResourceNode");
    nodes.Register<RemoveResourceNode>("RemoveResourceNode");
    nodes.Register<AddReourceVisualNode>("AddReourceVisualNode");
    nodes.Register<RemoveResourceVisualNode>("RemoveResourceVisualNode");
}

} // namespace quelvar
