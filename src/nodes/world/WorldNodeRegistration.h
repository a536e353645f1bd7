#pragma once

namespace quelvar {

class NodeRegistry;

// The node classes of inventory, schedule and expedition graphs.
void RegisterWorldNodeClasses(NodeRegistry& nodes);

} // namespace quelvar
