/*
 * Keeps the table of port types and the registry that turns an identifier or a value type name
 * into its entry. The constant declarations are copied into a deque on the first lookup, and a map
 * leads from identifier to deque index. Lookups by identifier try the map, then scan by value
 * type; lookups by value type scan in registration order. Both can add entries, so asking may
 * change the registry.
 */
#include "graph/model/ConnectionTypes.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"

#include <array>
#include <set>

namespace quelvar {

namespace {

constexpr std::string_view IN_KNOB = "Textures/In_Knob.png";
constexpr std::string_view OUT_KNOB = "Textures/Out_Knob.png";
constexpr std::string_view FILLED_KNOB = "Textures/In_Knob_Filled.png";
constexpr std::string_view FLOW_KNOB = "Textures/Knob_Flow.png";
constexpr std::string_view FLOW_KNOB_FILLED = "Textures/Knob_Flow_Filled.png";

enum class OutPicture { Flow, Out, In };

// Colour channels are given as 0 to 255 and stored as 0 to 1 with full opacity: 200, 200, 100
// becomes about 0.78, 0.78, 0.39. The parameters are floats, so the division keeps its fraction.
constexpr ConnectionTypeDeclaration Declare(std::string_view identifier, std::string_view type,
                                            PortValueKind kind, float r, float g, float b, OutPicture out) {
    if (out == OutPicture::Flow) {
        return {identifier,
                type,
                kind,
                {r / 255, g / 255, b / 255, 1},
                FLOW_KNOB,
                FLOW_KNOB,
                FLOW_KNOB_FILLED,
                FLOW_KNOB_FILLED};
    }
    return {identifier,  type,
            kind,        {r / 255, g / 255, b / 255, 1},
            IN_KNOB,     out == OutPicture::Out ? OUT_KNOB : IN_KNOB,
            FILLED_KNOB, FILLED_KNOB};
}

using K = PortValueKind;
using P = OutPicture;

// Identifiers must be non-empty, distinct and not "None", or FetchTypes throws. Order counts for
// value types: if two rows carried the same one, a lookup by value type would answer the earlier
// row.
constexpr std::array DECLARATIONS = {
    Declare("Flow", "", K::Flow, 255, 255, 255, P::Flow),
    Declare("Bool", "Boolean", K::Plain, 255, 105, 180, P::Out),
    Declare("Int", "Int32", K::Plain, 0, 150, 200, P::In),
    Declare("Float", "Single", K::Plain, 200, 200, 100, P::In),
    Declare("String", "String", K::Plain, 0, 150, 0, P::In),
    Declare("LocalizedString", "LocalizedString", K::Plain, 0, 0, 150, P::In),
    Declare("Object", ConnectionTypes::OBJECT_TYPE, K::Any, 150, 150, 150, P::Out),
    Declare("CNE_List", "IList", K::AnyList, 120, 180, 250, P::Out),
    Declare("Character", "Character", K::Reference, 255, 0, 0, P::Out),
    Declare("CharacterList", "List<Character>", K::TypedList, 255, 0, 0, P::Out),
    Declare("CharacterStatusConnection", "CharacterStatus", K::Reference, 255, 0, 0, P::Out),
    Declare("Attributes", "CharacterAttribute", K::Reference, 0, 150, 150, P::Out),
    Declare("Needs", "CharacterNeed", K::Reference, 0, 250, 150, P::Out),
    Declare("Item", "IItem", K::Reference, 0, 0, 255, P::Out),
    Declare("ItemList", "List<IItem>", K::TypedList, 50, 50, 200, P::Out),
    Declare("ConsumableRemedium", "ConsumableRemedium", K::Reference, 0, 0, 255, P::Out),
    Declare("Resources", "Resource", K::Reference, 200, 130, 50, P::Out),
    Declare("ResourcesList", "List<Resource>", K::TypedList, 200, 160, 50, P::Out),
    Declare("ShipSystem", "ShipSystem", K::Reference, 0, 0, 255, P::Out),
    Declare("Deck", "Deck", K::Reference, 0, 80, 150, P::In),
    Declare("QuelvarEvent", "QuelvarEvent", K::Reference, 200, 100, 200, P::In),
    Declare("SurvivalEvent", "SurvivalEvent", K::Reference, 200, 100, 200, P::In),
    Declare("ExpeditionEvent", "ExpeditionEvent", K::Reference, 100, 100, 200, P::In),
    Declare("NodeFunction", "NodeFunction", K::Reference, 30, 30, 30, P::Out),
    Declare("PlayerDecision", "PlayerDecision", K::Reference, 187, 116, 0, P::In),
    Declare("EventTagConection", "EventTag", K::Reference, 255, 105, 180, P::Out),
    Declare("EventTagListConnection", "EventTagList", K::Reference, 255, 105, 0, P::Out),
    Declare("ActionCondition", "BaseActionCondition", K::Reference, 180, 130, 255, P::Out),
    Declare("ExpeditionDestination", "ExpeditionDestination", K::Reference, 60, 200, 100, P::Out),
    Declare("ExpeditionThreat", "ExpeditionThreat", K::Reference, 100, 50, 50, P::Out),
    Declare("ExpeditionThreatList", "List<ExpeditionThreat>", K::TypedList, 150, 50, 50, P::Out),
    Declare("CNE_Goal", "Goal", K::Reference, 255, 225, 0, P::Out),
    Declare("SoundSlot", "SoundSlot", K::Reference, 255, 180, 25, P::Out),
    Declare("Sprite", "Sprite", K::Reference, 100, 100, 200, P::In),
    Declare("Animator", "AnimatorController", K::Reference, 100, 100, 200, P::In),
    Declare("TooltipTag", "TooltipTag", K::Reference, 125, 35, 125, P::Out),
    Declare("TooltipTerm", "TooltipTerm", K::Reference, 75, 35, 125, P::Out),
    Declare("VisualId", "VisualId", K::Reference, 255, 0, 0, P::Out),
    Declare("VisualsData", "VisualsData", K::Reference, 45, 42.5F, 120, P::Out),
};

// The strings are copied, but the entry also keeps the declaration's address, so declarations
// handed to FetchTypes must outlive the entries made from them.
TypeData EntryOf(const ConnectionTypeDeclaration& declaration) {
    return {std::string(declaration.Identifier),
            std::string(declaration.Type),
            declaration.Kind,
            declaration.Color,
            std::string(declaration.InKnobTex),
            std::string(declaration.OutKnobTex),
            std::string(declaration.InKnobFilledTex),
            std::string(declaration.OutKnobFilledTex),
            &declaration};
}

// An entry for a value type no declaration gives: drawn like an object port.
TypeData EntryOfType(std::string identifier, std::string type) {
    return {std::move(identifier),
            std::move(type),
            PortValueKind::Any,
            {150.0F / 255, 150.0F / 255, 150.0F / 255, 1},
            std::string(IN_KNOB),
            std::string(OUT_KNOB),
            std::string(FILLED_KNOB),
            std::string(FILLED_KNOB),
            nullptr};
}

} // namespace

std::span<const ConnectionTypeDeclaration> PortTypeDeclarations() {
    return DECLARATIONS;
}

void ConnectionTypes::FetchTypes(std::span<const ConnectionTypeDeclaration> declarations) {
    // Built aside, so a failed build leaves the registry as it was.
    std::set<std::string_view> taken{NONE_IDENTIFIER};
    // All identifiers are checked before anything is cleared. "None" is in the set from the start,
    // so a declaration of that name is refused like a duplicate.
    for (const auto& declaration : declarations) {
        if (declaration.Identifier.empty() || !taken.insert(declaration.Identifier).second) {
            throw platform::EngineException("Error with Type Declaration " +
                                            std::string(declaration.Identifier) +
                                            ": its identifier is empty or taken");
        }
    }
    // Clearing destroys the entries, so references, pointers and views obtained before a rebuild
    // must not be used after it.
    _entries.clear();
    _byIdentifier.clear();
    // Must be stored first: GetTypeData falls back to the front entry, and a lookup of type
    // "object" stops here rather than at the "Object" row.
    Store(EntryOfType(std::string(NONE_IDENTIFIER), std::string(OBJECT_TYPE)));
    for (const auto& declaration : declarations) {
        Store(EntryOf(declaration));
    }
}

void ConnectionTypes::EnsureFetched() {
    if (_entries.empty()) FetchTypes();
}

const TypeData& ConnectionTypes::Store(TypeData entry) {
    // The size before the append is the new entry's index, and the identifier is read before the
    // entry is moved. A taken key is left alone: GetTypeDataOfType("Int") adds an entry of type
    // "Int", yet Find("Int") still gives the declared one, whose type is "Int32".
    _byIdentifier.emplace(entry.Identifier, _entries.size());
    return _entries.emplace_back(std::move(entry));
}

const TypeData* ConnectionTypes::Find(std::string_view identifier) {
    EnsureFetched();
    const auto found = _byIdentifier.find(identifier);
    return found == _byIdentifier.end() ? nullptr : &_entries[found->second];
}

const TypeData& ConnectionTypes::GetTypeData(std::string_view identifier) {
    if (const auto* entry = Find(identifier)) return *entry;
    for (const auto& entry : _entries) {
        // Entries that carry no value are passed over, so an empty identifier ends at the error
        // instead of matching one of them.
        if (!entry.Type.empty() && entry.Type == identifier) {
            // "Int32" is no identifier but is the type of "Int", so that entry is copied, renamed
            // "Int32" and stored, and the next call finds it in the map. Appending invalidates the
            // deque's iterators, so the loop must end with Store.
            TypeData named = entry;
            named.Identifier = std::string(identifier);
            return Store(std::move(named));
        }
    }
    platform::Log::Error("No TypeData defined for: " + std::string(identifier) +
                         " and type could not be found either");
    // Nothing is stored for an unknown name, so each further lookup scans and logs again.
    return _entries.front();
}

const TypeData& ConnectionTypes::GetTypeDataOfType(std::string_view valueType) {
    EnsureFetched();
    for (const auto& entry : _entries) {
        if (entry.Type == valueType) return entry;
    }
    return Store(EntryOfType(std::string(valueType), std::string(valueType)));
}

std::string_view ConnectionTypes::GetType(std::string_view identifier) {
    const auto& entry = GetTypeData(identifier);
    // "Float" answers "Single", and an unknown identifier answers "object" through the "None"
    // entry. Except for NULL_TYPE, the view points into the registry's own string.
    return entry.Type.empty() ? NULL_TYPE : std::string_view(entry.Type);
}

} // namespace quelvar
