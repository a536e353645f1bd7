#pragma once

#include "graph/values/NodeValue.h"

#include <string>

namespace quelvar {

namespace platform {
class AssetReader;
}

// One named, typed argument or result of a sub-graph function.
struct NodeFunctionConnectionDefinition {
    static constexpr const char* DEFAULT_TYPE_ID = "Int";

    std::string ConnectionName;
    std::string ConnectionTypeId = DEFAULT_TYPE_ID;
    // The value of the current or latest call; never stored with the graph.
    NodeValue RuntimeValue;

    // Reads "name" and "type" ("Int" when absent).
    static NodeFunctionConnectionDefinition Read(platform::AssetReader& reader);
};

} // namespace quelvar
