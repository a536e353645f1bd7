#include "graph/model/PortTypes.h"

#include "graph/model/ConnectionTypes.h"

#include <optional>

namespace quelvar {

namespace {

// None for identifiers no declaration gives.
std::optional<PortValueKind> KindOf(std::string_view typeID) {
    const auto* entry = ConnectionTypes::Find(typeID);
    if (!entry) return std::nullopt;
    return entry->Kind;
}

bool IsList(PortValueKind kind) {
    return kind == PortValueKind::AnyList || kind == PortValueKind::TypedList;
}

} // namespace

bool IsFlowPortType(std::string_view typeID) {
    return typeID == FLOW_PORT_TYPE;
}

bool CanEverBeRead(std::string_view outputType, std::string_view inputType) {
    if (outputType == inputType) return true;
    const auto output = KindOf(outputType);
    const auto input = KindOf(inputType);
    if (!output || !input) return true;
    if (*output == PortValueKind::Any || *input == PortValueKind::Any) return true;
    if (*output == PortValueKind::Plain || *input == PortValueKind::Plain) return false;
    if (IsList(*output) != IsList(*input)) return false;
    if (IsList(*output)) return *output == PortValueKind::AnyList || *input == PortValueKind::AnyList;
    return true;
}

} // namespace quelvar
