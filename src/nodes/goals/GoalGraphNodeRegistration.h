#pragma once

namespace quelvar {

class NodeRegistry;

// The value, statistics and achievement nodes of goal graphs.
void RegisterGoalGraphNodeClasses(NodeRegistry& nodes);

} // namespace quelvar
