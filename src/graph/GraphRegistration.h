#pragma once

#include "graph/model/NodeRegistry.h"

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// Registers the graph runtime's canvas kinds with the database and its node
// classes with the node registry.
void RegisterGraphTypes(platform::AssetDatabase& database, NodeRegistry& nodes = NodeRegistry::Instance());

} // namespace quelvar
