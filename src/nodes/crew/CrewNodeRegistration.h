#pragma once

namespace quelvar {

class NodeRegistry;

// The node classes of crew and decision graphs.
void RegisterCrewNodeClasses(NodeRegistry& nodes);

} // namespace quelvar
