#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quelvar::platform::json {

// A JSON text read by one SAX pass into one list of values in text order: each object or list
// is followed by its members and knows where they end; keys and texts share one buffer. A large
// record (a node graph) is read in place, without a tree node and a string per value.
// A key written twice reads as the tree reads it: at its first place, with its last value.
class FlatJson {
public:
    using Index = uint32_t;
    enum class Kind : uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

    // As json::Parse: JsonDepthException for a text nested too deep, the parser's own
    // exception for bad JSON.
    static FlatJson Parse(std::string_view text);
    static FlatJson FromTree(const nlohmann::ordered_json& value);

    static constexpr Index ROOT = 0;

    Kind KindOf(Index value) const { return _values[value].Type; }
    // Entries of a list; members of an object, a repeated key each time.
    uint32_t Size(Index value) const {
        return IsContainer(_values[value].Type) ? _values[value].Payload.Container.Count : 0;
    }
    // One past the value and everything in it: the next member of its container.
    Index End(Index value) const {
        return IsContainer(_values[value].Type) ? _values[value].Payload.Container.End : value + 1;
    }

    bool Boolean(Index value) const { return _values[value].Payload.Boolean; }
    // As the tree's get<int64_t>() and get<double>() convert.
    int64_t Integer(Index value) const;
    uint64_t Unsigned(Index value) const;
    double Float(Index value) const;
    std::string_view String(Index value) const { return Text(_values[value].Payload.Text); }

    // A member of an object: its key, and the value the key holds (its last one when written twice).
    std::string_view Key(Index member) const { return Text(_values[member].Key); }
    Index ValueOf(Index member) const { return _values[member].Repeated ? LaterValue(member) : member; }
    // The object's members in order, each key once; call Next from the first.
    std::optional<Index> FirstMember(Index object) const { return Visible(object + 1, End(object)); }
    std::optional<Index> NextMember(Index object, Index member) const {
        return Visible(End(member), End(object));
    }
    // The member under the key, or none.
    std::optional<Index> Find(Index object, std::string_view key) const;

    // The entries of a list: the first at value + 1, each next at End of the last.
    nlohmann::ordered_json ToTree(Index value) const;

private:
    struct Span {
        uint32_t Offset = 0;
        uint32_t Length = 0;
    };
    struct Container {
        Index End;
        uint32_t Count;
    };
    // Kept small: a large canvas holds a million of them, and every pass over it reads them all.
    struct Value {
        Span Key;
        union {
            bool Boolean;
            int64_t Integer;
            uint64_t Unsigned;
            double Float;
            Span Text;
            FlatJson::Container Container;
        } Payload{};
        FlatJson::Kind Type = FlatJson::Kind::Null;
        bool Shadowed = false;
        // A later member holds this key's value (in _laterValues).
        bool Repeated = false;
    };
    class Builder;

    std::string_view Text(Span span) const {
        return std::string_view(_text).substr(span.Offset, span.Length);
    }
    static bool IsContainer(Kind kind) { return kind == Kind::Array || kind == Kind::Object; }
    void NoteLaterValue(Index member, Index later);
    Index LaterValue(Index member) const;
    std::optional<Index> Visible(Index from, Index end) const;
    // Shadows the earlier of two members with one key, after the object is read.
    void MergeRepeatedKeys(Index object, std::vector<Index>& members);
    void AddFromTree(const nlohmann::ordered_json& value, std::string_view key);
    Span Store(std::string_view text);
    // A short text seen lately shares its place: keys repeat in every record, and reading them
    // from a few hot places keeps a large document's lookups in the cache.
    Span StoreShared(std::string_view text);

    std::vector<Value> _values;
    std::string _text;
    // The first member of each key written twice, and the member that holds its value.
    std::vector<std::pair<Index, Index>> _laterValues;
    std::vector<Span> _recentTexts;
};

// One value of a document, read in place.
struct FlatValue {
    const FlatJson* Document;
    FlatJson::Index At;

    FlatJson::Kind Kind() const { return Document->KindOf(At); }
    bool IsNull() const { return Kind() == FlatJson::Kind::Null; }
    bool IsBoolean() const { return Kind() == FlatJson::Kind::Boolean; }
    bool IsString() const { return Kind() == FlatJson::Kind::String; }
    bool IsArray() const { return Kind() == FlatJson::Kind::Array; }
    bool IsObject() const { return Kind() == FlatJson::Kind::Object; }
    // Signed or unsigned, as the tree's is_number_integer().
    bool IsInteger() const { return Kind() == FlatJson::Kind::Integer || Kind() == FlatJson::Kind::Unsigned; }
    bool IsNumber() const { return IsInteger() || Kind() == FlatJson::Kind::Float; }

    uint32_t Size() const { return Document->Size(At); }
    bool Boolean() const { return Document->Boolean(At); }
    int64_t Integer() const { return Document->Integer(At); }
    double Float() const { return Document->Float(At); }
    std::string_view String() const { return Document->String(At); }
    nlohmann::ordered_json ToTree() const { return Document->ToTree(At); }

    // Calls visit(index, entry) for each entry of a list, in order.
    template <typename Visit> void ForEachEntry(const Visit& visit) const {
        size_t index = 0;
        for (FlatJson::Index entry = At + 1; entry < Document->End(At); entry = Document->End(entry))
            visit(index++, FlatValue{Document, entry});
    }
    // Entry i of a short list.
    FlatValue Entry(size_t index) const {
        FlatJson::Index entry = At + 1;
        for (; index > 0; --index)
            entry = Document->End(entry);
        return {Document, entry};
    }
};

} // namespace quelvar::platform::json
