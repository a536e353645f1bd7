/*
 * Holds a JSON document as one array of values in text order, with keys and strings in a shared
 * text buffer. A container's contents follow it directly, and its End is the index just past its
 * last descendant, so a walk goes from sibling to sibling by jumping to End. Parse fills the array
 * from parser events through Builder, FromTree from an existing tree, and ToTree goes back to a
 * tree. A key repeated in an object keeps its first place and takes its last value, by means of
 * the Shadowed and Repeated marks and the _laterValues pairs.
 */
#include "platform/json/FlatJson.h"

#include "platform/json/JsonParse.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace quelvar::platform::json {

using Json = nlohmann::ordered_json;

// The parser's events, each appended as one value.
class FlatJson::Builder {
public:
    explicit Builder(FlatJson& document) : _document(document) {}

    bool null() {
        Add(Kind::Null);
        return true;
    }
    bool boolean(bool value) {
        Add(Kind::Boolean).Payload.Boolean = value;
        return true;
    }
    bool number_integer(Json::number_integer_t value) {
        Add(Kind::Integer).Payload.Integer = value;
        return true;
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        Add(Kind::Unsigned).Payload.Unsigned = value;
        return true;
    }
    bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) {
        Add(Kind::Float).Payload.Float = value;
        return true;
    }
    bool string(Json::string_t& value) {
        const auto stored = _document.StoreShared(value);
        Add(Kind::String).Payload.Text = stored;
        return true;
    }
    // JSON text never holds binary values.
    bool binary(Json::binary_t& /*value*/) { return false; }
    bool start_object(std::size_t /*size*/) {
        // The parser does not know an object's or array's size in advance when reading text, so
        // Add counts the members as they arrive.
        Open(Kind::Object);
        return true;
    }
    bool key(Json::string_t& key) {
        // The parser reports a key before its value, so it waits here for the next Add.
        _key = _document.StoreShared(key);
        return true;
    }
    bool end_object() {
        // Close has to run first: merging walks the members up to the End that it sets.
        _document.MergeRepeatedKeys(Close(), _members);
        return true;
    }
    bool start_array(std::size_t /*size*/) {
        Open(Kind::Array);
        return true;
    }
    bool end_array() {
        Close();
        return true;
    }
    template <typename Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& error) {
        // Parse does not look at the result of sax_parse, so malformed text has to leave by
        // exception.
        throw error;
    }

private:
    // The returned reference lasts only until the next value is appended, which may move the
    // array.
    Value& Add(Kind kind) {
        auto& values = _document._values;
        // The innermost open container is the parent. Its count goes up for a repeated key too.
        if (!_open.empty()) ++values[_open.back()].Payload.Container.Count;
        auto& value = values.emplace_back();
        value.Type = kind;
        // Taking the key also empties it, so the array entries that follow carry none.
        value.Key = std::exchange(_key, {});
        return value;
    }
    void Open(Kind kind) {
        Add(kind).Payload.Container = {0, 0};
        // Open containers are remembered by index, which stays right when the array grows.
        _open.push_back(static_cast<Index>(_document._values.size() - 1));
    }
    Index Close() {
        const Index container = _open.back();
        _open.pop_back();
        // For [1,[2]] the values are outer 0, 1 at 1, inner 2 and 2 at 3; both arrays close with
        // End 4.
        _document._values[container].Payload.Container.End = static_cast<Index>(_document._values.size());
        return container;
    }

    FlatJson& _document;
    std::vector<Index> _open;
    std::vector<Index> _members;
    Span _key;
};

FlatJson FlatJson::Parse(std::string_view text) {
    CheckNestingDepth(text);
    FlatJson document;
    // Room for every value and text at once: growing would copy a large canvas's lists again.
    // A canvas writes one value in about eight bytes; the reserve costs no pages until used.
    document._values.reserve(text.size() / 6 + 1);
    // Decoded text is never longer than its JSON form, so this buffer does not grow while parsing.
    document._text.reserve(text.size());
    Builder builder(document);
    Json::sax_parse(text, &builder);
    // Objects close inner first, so their repeated keys were noted out of order.
    std::sort(document._laterValues.begin(), document._laterValues.end());
    return document;
}

FlatJson FlatJson::FromTree(const Json& value) {
    FlatJson document;
    // A tree's object already holds each key once, so no merging or sorting follows.
    document.AddFromTree(value, {});
    return document;
}

void FlatJson::AddFromTree(const Json& value, std::string_view key) {
    const auto index = static_cast<Index>(_values.size());
    const auto keySpan = Store(key);
    // This reference is good only until a child is added, so the container's payload is written
    // through index at the end.
    auto& added = _values.emplace_back();
    added.Key = keySpan;
    switch (value.type()) {
    case Json::value_t::boolean:
        added.Type = Kind::Boolean;
        added.Payload.Boolean = value.get<bool>();
        break;
    case Json::value_t::number_integer:
        added.Type = Kind::Integer;
        added.Payload.Integer = value.get<int64_t>();
        break;
    case Json::value_t::number_unsigned:
        added.Type = Kind::Unsigned;
        added.Payload.Unsigned = value.get<uint64_t>();
        break;
    case Json::value_t::number_float:
        added.Type = Kind::Float;
        added.Payload.Float = value.get<double>();
        break;
    case Json::value_t::string: {
        const auto text = Store(value.get_ref<const std::string&>());
        _values[index].Type = Kind::String;
        _values[index].Payload.Text = text;
        break;
    }
    case Json::value_t::array:
        added.Type = Kind::Array;
        for (const auto& entry : value)
            AddFromTree(entry, {});
        break;
    case Json::value_t::object:
        added.Type = Kind::Object;
        for (auto member = value.begin(); member != value.end(); ++member)
            AddFromTree(member.value(), member.key());
        break;
    // Null lands here, and so does a binary value, which has no kind of its own.
    default:
        added.Type = Kind::Null;
        break;
    }
    // Only after the children are in does the array's size equal the index past the last
    // descendant.
    if (value.is_structured())
        _values[index].Payload.Container = {static_cast<Index>(_values.size()),
                                            static_cast<uint32_t>(value.size())};
}

FlatJson::Span FlatJson::Store(std::string_view text) {
    // A span is an offset and a length, not a pointer, so it survives the buffer moving.
    const Span span{static_cast<uint32_t>(_text.size()), static_cast<uint32_t>(text.size())};
    _text += text;
    return span;
}

FlatJson::Span FlatJson::StoreShared(std::string_view text) {
    // Long texts are rarely repeated; a slot forgets its text when another hashes there.
    constexpr size_t LONGEST = 32;
    constexpr size_t SLOTS = 1024;
    if (text.size() > LONGEST) return Store(text);
    // No text of at most LONGEST bytes has the length of an unused slot, so even an empty text
    // does not match one, and Text is not called on it.
    if (_recentTexts.empty()) _recentTexts.assign(SLOTS, Span{0, ~uint32_t{0}});
    auto& slot = _recentTexts[std::hash<std::string_view>{}(text) % SLOTS];
    // The hash only picks the slot; the texts are compared in full because different ones can
    // share it.
    if (slot.Length == text.size() && Text(slot) == text) return slot;
    slot = Store(text);
    return slot;
}

void FlatJson::NoteLaterValue(Index member, Index later) {
    // The member at the first place is marked, and the pair leads from it to the last value of its
    // key.
    _values[member].Repeated = true;
    _laterValues.emplace_back(member, later);
}

FlatJson::Index FlatJson::LaterValue(Index member) const {
    // Needs the sorting done at the end of Parse. Index 0 is the lowest second half, so the search
    // for {5, 0} stops at {5, 9}. The member has to be one passed to NoteLaterValue, as the result
    // is used unchecked.
    const auto found =
        std::lower_bound(_laterValues.begin(), _laterValues.end(), std::pair{member, Index{0}});
    return found->second;
}

int64_t FlatJson::Integer(Index value) const {
    const auto& number = _values[value];
    if (number.Type == Kind::Unsigned) return static_cast<int64_t>(number.Payload.Unsigned);
    // The fraction is dropped toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (number.Type == Kind::Float) return static_cast<int64_t>(number.Payload.Float);
    return number.Payload.Integer;
}

uint64_t FlatJson::Unsigned(Index value) const {
    const auto& number = _values[value];
    // A negative integer wraps around: -1 becomes the largest 64-bit value.
    if (number.Type == Kind::Integer) return static_cast<uint64_t>(number.Payload.Integer);
    if (number.Type == Kind::Float) return static_cast<uint64_t>(number.Payload.Float);
    return number.Payload.Unsigned;
}

double FlatJson::Float(Index value) const {
    const auto& number = _values[value];
    // Integers beyond 2^53 may be rounded, since a double cannot hold them all.
    if (number.Type == Kind::Integer) return static_cast<double>(number.Payload.Integer);
    if (number.Type == Kind::Unsigned) return static_cast<double>(number.Payload.Unsigned);
    return number.Payload.Float;
}

// Jumping to End skips whatever is nested in a member, so only direct members are tested.
std::optional<FlatJson::Index> FlatJson::Visible(Index from, Index end) const {
    for (Index member = from; member < end; member = End(member))
        if (!_values[member].Shadowed) return member;
    return std::nullopt;
}

std::optional<FlatJson::Index> FlatJson::Find(Index object, std::string_view key) const {
    // A linear walk over the visible members. For a repeated key the index is its first place, and
    // ValueOf leads to the value that counts.
    for (auto member = FirstMember(object); member; member = NextMember(object, *member))
        if (Key(*member) == key) return member;
    return std::nullopt;
}

void FlatJson::MergeRepeatedKeys(Index object, std::vector<Index>& members) {
    if (Size(object) < 2) return;
    // The list is the caller's scratch space, reused from object to object to save allocations.
    members.clear();
    for (Index member = object + 1; member < End(object); member = End(member))
        members.push_back(member);
    // Records are small: comparing every pair costs less than sorting them.
    constexpr size_t SMALL = 8;
    if (members.size() <= SMALL) {
        for (size_t first = 0; first < members.size(); ++first) {
            // Already handled as a repeat of an earlier member.
            if (_values[members[first]].Shadowed) continue;
            // For {"a":1,"b":2,"a":3} at index 0 the members are 1, 2 and 3: member 3 is shadowed
            // and the pair (1, 3) noted.
            Index latest = members[first];
            for (size_t later = first + 1; later < members.size(); ++later) {
                if (Key(members[later]) != Key(members[first])) continue;
                _values[members[later]].Shadowed = true;
                latest = members[later];
            }
            if (latest != members[first]) NoteLaterValue(members[first], latest);
        }
        return;
    }
    // By key, then in text order: each run of one key is its places in the text.
    std::stable_sort(members.begin(), members.end(),
                     [this](Index left, Index right) { return Key(left) < Key(right); });
    for (size_t first = 0; first < members.size();) {
        size_t last = first;
        while (last + 1 < members.size() && Key(members[last + 1]) == Key(members[first]))
            ++last;
        if (last != first) {
            // A key at 2, 5 and 9 notes (2, 9) and shadows 5 and 9, just as the pairwise way does.
            NoteLaterValue(members[first], members[last]);
            for (size_t later = first + 1; later <= last; ++later)
                _values[members[later]].Shadowed = true;
        }
        first = last + 1;
    }
}

Json FlatJson::ToTree(Index value) const {
    switch (KindOf(value)) {
    case Kind::Null:
        return nullptr;
    case Kind::Boolean:
        return Boolean(value);
    case Kind::Integer:
        return Json(static_cast<Json::number_integer_t>(_values[value].Payload.Integer));
    case Kind::Unsigned:
        return Json(static_cast<Json::number_unsigned_t>(_values[value].Payload.Unsigned));
    case Kind::Float:
        return Json(static_cast<Json::number_float_t>(_values[value].Payload.Float));
    case Kind::String:
        return std::string(String(value));
    case Kind::Array: {
        Json list = Json::array();
        for (Index entry = value + 1; entry < End(value); entry = End(entry))
            list.push_back(ToTree(entry));
        return list;
    }
    case Kind::Object: {
        Json object = Json::object();
        // Shadowed members are passed over, so emplace meets each key once: {"a":1,"b":2,"a":3}
        // becomes {"a":3,"b":2}.
        for (auto member = FirstMember(value); member; member = NextMember(value, *member))
            object.emplace(std::string(Key(*member)), ToTree(ValueOf(*member)));
        return object;
    }
    }
    return nullptr;
}

} // namespace quelvar::platform::json
