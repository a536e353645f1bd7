#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

// How a port type's values can be read by another port type.
enum class PortValueKind { Flow, Plain, Any, AnyList, TypedList, Reference };

struct PortColor {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;
    bool operator==(const PortColor&) const = default;
};

// One port-type declaration: the identifier stored on ports, the name of the
// value type it carries, and how the editor draws it (colour, picture paths).
struct ConnectionTypeDeclaration {
    std::string_view Identifier;
    std::string_view Type; // empty: the port carries no value
    PortValueKind Kind;
    PortColor Color;
    std::string_view InKnobTex;
    std::string_view OutKnobTex;
    std::string_view InKnobFilledTex;
    std::string_view OutKnobFilledTex;
};

// The game's port-type declarations.
std::span<const ConnectionTypeDeclaration> PortTypeDeclarations();

// A registry entry; Declaration is none for an entry made from a bare value type.
struct TypeData {
    std::string Identifier;
    std::string Type;
    PortValueKind Kind = PortValueKind::Any;
    PortColor Color;
    std::string InKnobTex;
    std::string OutKnobTex;
    std::string InKnobFilledTex;
    std::string OutKnobFilledTex;
    const ConnectionTypeDeclaration* Declaration = nullptr;
};

// Port types by identifier, built on first use: "None" (the untyped object
// type) first, then one entry per declaration.
class ConnectionTypes {
public:
    static constexpr std::string_view NONE_IDENTIFIER = "None";
    static constexpr std::string_view OBJECT_TYPE = "object";
    // What GetType answers for an entry that carries no value.
    static constexpr std::string_view NULL_TYPE = "NullType";

    // Builds the registry anew from the declarations. A taken identifier stops
    // the build with EngineException "Error with Type Declaration ...", and the
    // registry stays as it was.
    static void FetchTypes(std::span<const ConnectionTypeDeclaration> declarations = PortTypeDeclarations());

    // The entry of the identifier. An unknown identifier that names a value
    // type gets that type's entry, stored under it; any other logs an error
    // and gets "None".
    static const TypeData& GetTypeData(std::string_view identifier);
    // The first entry with that value type, made when there is none.
    static const TypeData& GetTypeDataOfType(std::string_view valueType);
    static std::string_view GetType(std::string_view identifier);
    // The entry of the identifier, none when unregistered; logs nothing.
    static const TypeData* Find(std::string_view identifier);

private:
    static void EnsureFetched();
    static const TypeData& Store(TypeData entry);

    // In registration order: "the first entry" and "the first with a type" depend on it.
    // A deque, so entries handed out stay put when one is added.
    static inline std::deque<TypeData> _entries;
    static inline std::map<std::string, size_t, std::less<>> _byIdentifier;
};

} // namespace quelvar
