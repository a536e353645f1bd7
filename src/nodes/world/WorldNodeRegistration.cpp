#include "nodes/world/WorldNodeRegistration.h"

#include "graph/model/NodeRegistry.h"
#include "nodes/world/DeckNodes.h"

namespace quelvar {

void RegisterWorldNodeClasses(NodeRegistry& nodes) {
    nodes.Register<ActivateDeckNode>("ActivateDeckNode");
    nodes.Register<DeactivateDeckNode>("DeactivateDeckNode");
    nodes.Register<IsDeckActiveNode>("IsDeckActiveNode");
    nodes.Register<GetRandomEventFromDeckNode>("GetRandomEventFromDeckNode");
}

} // namespace quelvar
