/*
 * Reads one argument or result from its asset record; the runtime value stays default-constructed
 * until a call sets it.
 */
#include "graph/functions/NodeFunctionConnectionDefinition.h"

#include "platform/assets/AssetReader.h"

namespace quelvar {

NodeFunctionConnectionDefinition NodeFunctionConnectionDefinition::Read(platform::AssetReader& reader) {
    NodeFunctionConnectionDefinition definition;
    definition.ConnectionName = reader.Required<std::string>("name");
    definition.ConnectionTypeId = reader.Optional<std::string>("type", DEFAULT_TYPE_ID);
    return definition;
}

} // namespace quelvar
