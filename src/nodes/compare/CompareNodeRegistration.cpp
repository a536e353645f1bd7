/*
 * Ties the compare node classes to the names they are registered under; each name must stay unique
 * and match stored content.
 */
#include "nodes/compare/CompareNodeRegistration.h"

#include "graph/model/NodeRegistry.h"
#include "nodes/compare/EqualityNodes.h"
#include "nodes/compare/SwitchNode.h"

namespace quelvar {

void RegisterCompareNodeClasses(NodeRegistry& nodes) {
    nodes.Register<EqualNode>("EqualNode");
    nodes.Register<NotEqualNode>("NotEqualNode");
    nodes.Register<SwitchNode>("SwitchNode");
}

} // namespace quelvar
