#include "graph/model/PortTypes.h"

#include <algorithm>
#include <array>

namespace quelvar {

namespace {

enum class ValueKind { Any, Plain, AnyList, TypedList, Reference, Unknown };

constexpr std::string_view ANY_TYPE = "Object";
constexpr std::string_view ANY_LIST_TYPE = "CNE_List";

constexpr std::array PLAIN_TYPES = {std::string_view("Bool"), std::string_view("Int"),
                                    std::string_view("Float"), std::string_view("String"),
                                    std::string_view("LocalizedString")};
constexpr std::array TYPED_LIST_TYPES = {std::string_view("CharacterList"), std::string_view("ItemList"),
                                         std::string_view("ResourcesList"),
                                         std::string_view("ExpeditionThreatList")};
// Port types whose values are references to one object.
constexpr std::array REFERENCE_TYPES = {std::string_view("Character"),
                                        std::string_view("CharacterStatusConnection"),
                                        std::string_view("Attributes"),
                                        std::string_view("Needs"),
                                        std::string_view("Item"),
                                        std::string_view("ConsumableRemedium"),
                                        std::string_view("Resources"),
                                        std::string_view("ShipSystem"),
                                        std::string_view("Deck"),
                                        std::string_view("QuelvarEvent"),
                                        std::string_view("SurvivalEvent"),
                                        std::string_view("ExpeditionEvent"),
                                        std::string_view("NodeFunction"),
                                        std::string_view("PlayerDecision"),
                                        std::string_view("EventTagConection"),
                                        std::string_view("EventTagListConnection"),
                                        std::string_view("ActionCondition"),
                                        std::string_view("ExpeditionDestination"),
                                        std::string_view("ExpeditionThreat"),
                                        std::string_view("CNE_Goal"),
                                        std::string_view("SoundSlot"),
                                        std::string_view("Sprite"),
                                        std::string_view("Animator"),
                                        std::string_view("TooltipTag"),
                                        std::string_view("TooltipTerm"),
                                        std::string_view("VisualId"),
                                        std::string_view("VisualsData")};

template <size_t N> bool Contains(const std::array<std::string_view, N>& types, std::string_view typeID) {
    return std::find(types.begin(), types.end(), typeID) != types.end();
}

ValueKind KindOf(std::string_view typeID) {
    if (typeID == ANY_TYPE) return ValueKind::Any;
    if (typeID == ANY_LIST_TYPE) return ValueKind::AnyList;
    if (Contains(PLAIN_TYPES, typeID)) return ValueKind::Plain;
    if (Contains(TYPED_LIST_TYPES, typeID)) return ValueKind::TypedList;
    if (Contains(REFERENCE_TYPES, typeID)) return ValueKind::Reference;
    return ValueKind::Unknown;
}

bool IsList(ValueKind kind) {
    return kind == ValueKind::AnyList || kind == ValueKind::TypedList;
}

} // namespace

bool IsFlowPortType(std::string_view typeID) {
    return typeID == FLOW_PORT_TYPE;
}

bool CanEverBeRead(std::string_view outputType, std::string_view inputType) {
    if (outputType == inputType) return true;
    const ValueKind output = KindOf(outputType);
    const ValueKind input = KindOf(inputType);
    if (output == ValueKind::Any || input == ValueKind::Any) return true;
    if (output == ValueKind::Unknown || input == ValueKind::Unknown) return true;
    if (output == ValueKind::Plain || input == ValueKind::Plain) return false;
    if (IsList(output) != IsList(input)) return false;
    if (IsList(output)) return output == ValueKind::AnyList || input == ValueKind::AnyList;
    return true;
}

} // namespace quelvar
