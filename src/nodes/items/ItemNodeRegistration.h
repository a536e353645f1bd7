#pragma once

namespace quelvar {

class NodeRegistry;

// The node classes through which graphs read and change items, food,
// resources and sounds.
void RegisterItemNodeClasses(NodeRegistry& nodes);

} // namespace quelvar
