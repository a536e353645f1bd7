/*
 * Registers the five visual nodes by class name. These strings differ from the nodes' own ID
 * constants, so changing one does not change the other.
 */
#include "nodes/visuals/VisualNodeRegistration.h"

#include "graph/model/NodeRegistry.h"
#include "nodes/visuals/VisualNodes.h"

namespace quelvar {

void RegisterVisualNodeClasses(NodeRegistry& nodes) {
    nodes.Register<ShowVisualNode>("ShowVisualNode");
    nodes.Register<HideVisualNode>("HideVisualNode");
    nodes.Register<HideAllVisualsNode>("HideAllVisualsNode");
    nodes.Register<ShowAllLiveCharacterVisualsNode>("ShowAllLiveCharacterVisualsNode");
    nodes.Register<IsVisualShownNode>("IsVisualShownNode");
}

} // namespace quelvar
