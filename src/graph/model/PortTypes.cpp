/*
 * Decides from two port-type identifiers whether a link between them could carry a readable value.
 * CanEverBeRead settles equal and unknown identifiers first, then goes by the declared kinds, and
 * compares the declared types only when the kinds leave the answer open.
 */
#include "graph/model/PortTypes.h"

#include "graph/model/ConnectionTypes.h"

#include <optional>
#include <utility>

namespace quelvar {

namespace {

// None for identifiers no declaration gives.
std::optional<PortValueKind> KindOf(std::string_view typeID) {
    const auto* entry = ConnectionTypes::Find(typeID);
    if (!entry) return std::nullopt;
    return entry->Kind;
}

// Where one declared object type derives from another, so a value of the base's
// port may be one of the derived type.
constexpr std::pair<std::string_view, std::string_view> DERIVED_VALUE_TYPES[] = {
    {"ConsumableRemedium", "IItem"},
    {"SurvivalEvent", "QuelvarEvent"},
    {"ExpeditionEvent", "QuelvarEvent"},
};

bool AreRelatedObjectTypes(std::string_view first, std::string_view second) {
    if (first == second) return true;
    for (const auto& [derived, base] : DERIVED_VALUE_TYPES) {
        // Tried both ways round but only one step deep: "SurvivalEvent" and "QuelvarEvent" are
        // related, while "SurvivalEvent" and "ExpeditionEvent" are not, although they share a
        // base.
        if ((derived == first && base == second) || (derived == second && base == first)) return true;
    }
    return false;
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
    // Equal identifiers have already returned, so two plain kinds here are different types.
    if (*output == PortValueKind::Plain || *input == PortValueKind::Plain) return false;
    if (IsList(*output) != IsList(*input)) return false;
    // Both are lists by now; two typed lists with different identifiers do not match.
    if (IsList(*output)) return *output == PortValueKind::AnyList || *input == PortValueKind::AnyList;
    // KindOf has already found an entry for both identifiers, so the results are used without a
    // null check.
    return AreRelatedObjectTypes(ConnectionTypes::Find(outputType)->Type,
                                 ConnectionTypes::Find(inputType)->Type);
}

} // namespace quelvar
