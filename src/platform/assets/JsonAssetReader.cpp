/*
 * Reads the authored fields of one JSON record, noting which keys were read and which references
 * still wait for their assets. Both constructors fill one Shared block and open scope 0 on the
 * record; a nested reader is that same block with another scope index, so errors, references and
 * read marks from any depth gather in one place. Field, Member, Nested and NestedList all look
 * keys up through FindMember, which sets the mark. ResolveReferences then binds what Defer queued.
 * ReportUnreadKeys has to come after the last read, since it warns of whatever is unmarked at that
 * moment.
 */
#include "platform/assets/JsonAssetReader.h"

#include <fmt/format.h>

#include <utility>

namespace quelvar::platform {

namespace {

// What a missing or malformed nested record reads as, so its fields report
// themselves missing instead of the caller checking for none.
const nlohmann::ordered_json& EmptyObject() {
    // Callers keep a reference to this, so it has to be one object that outlives them, not a
    // temporary.
    static const nlohmann::ordered_json empty = nlohmann::ordered_json::object();
    return empty;
}

// Either side may be empty, and then no dot is added: "" with "Speed" gives "Speed", "Stats" with
// "" gives "Stats", and "Stats" with "Speed" gives "Stats.Speed".
std::string JoinPath(std::string_view prefix, std::string_view field) {
    if (prefix.empty()) return std::string(field);
    if (field.empty()) return std::string(prefix);
    return fmt::format("{}.{}", prefix, field);
}

} // namespace

JsonAssetReader::JsonAssetReader(const nlohmann::ordered_json& record, std::string file, std::string guid,
                                 ContentReport& report)
    : _shared(std::make_shared<Shared>()), _scope(0) {
    _shared->Report = &report;
    _shared->File = std::move(file);
    _shared->Guid = std::move(guid);
    _shared->Owned = json::FlatJson::FromTree(record);
    // Points at the copy held in the same heap block, so it stays good for as long as any reader
    // shares that block.
    _shared->Document = &*_shared->Owned;
    Open(json::FlatJson::ROOT);
}

JsonAssetReader::JsonAssetReader(const json::FlatJson& document, Index record, std::string file,
                                 std::string guid, ContentReport& report)
    : _shared(std::make_shared<Shared>()), _scope(0) {
    _shared->Report = &report;
    _shared->File = std::move(file);
    _shared->Guid = std::move(guid);
    _shared->Document = &document;
    Open(record);
}

// Sets up the root scope. States gets one slot for each value of the record and is indexed from
// First: a record at 40 whose End is 52 gets 12 slots, and value 43 uses slot 3. The slots must
// exist before StateOf is called.
void JsonAssetReader::Open(Index record) {
    _shared->First = record;
    _shared->States.resize(_shared->Document->End(record) - record);
    _shared->Scopes.push_back({record, 0, NO_ENTRY, 0, {}});
    // Scope 0 is stored as 1, because 0 stands for no scope.
    StateOf(record) = 1;
}

JsonAssetReader::JsonAssetReader(std::shared_ptr<Shared> shared, size_t scope)
    : _shared(std::move(shared)), _scope(scope) {}

// Builds a value's tree on the first request and hands out the same one afterwards. References
// into an unordered_map survive later insertions, so a pointer returned by Field stays good while
// other fields are read.
const nlohmann::ordered_json& JsonAssetReader::TreeOf(Index value) const {
    auto [tree, added] = _shared->Trees.try_emplace(value);
    if (added) tree->second = _shared->Document->ToTree(value);
    return tree->second;
}

const nlohmann::ordered_json& JsonAssetReader::Record() const {
    const auto value = OwnScope().Value;
    return value == NONE ? EmptyObject() : TreeOf(value);
}
const std::string& JsonAssetReader::File() const {
    return _shared->File;
}
const std::string& JsonAssetReader::Guid() const {
    return _shared->Guid;
}

void JsonAssetReader::Error(std::string_view field, std::string_view message) {
    ReportError(PathOf(field), message);
}

void JsonAssetReader::Warning(std::string_view field, std::string_view message) {
    _shared->Report->Warning(ContentReport::Describe(_shared->File, _shared->Guid, PathOf(field), message));
}

size_t JsonAssetReader::ErrorCount() const {
    return _shared->ErrorCount;
}

std::optional<JsonAssetReader::Index> JsonAssetReader::FindMember(std::string_view field) {
    const auto object = OwnScope().Value;
    const auto& document = *_shared->Document;
    if (object == NONE || document.KindOf(object) != json::FlatJson::Kind::Object) return std::nullopt;
    const auto member = document.Find(object, field);
    // Only the first read of a member is counted. Counting a repeat could bring ReadMembers up to
    // the record's size while a key is still unread, and ReportUnreadKeys would then skip the
    // record.
    if (member && !(StateOf(*member) & READ)) {
        StateOf(*member) |= READ;
        ++OwnScope().ReadMembers;
    }
    return member;
}

const nlohmann::ordered_json* JsonAssetReader::Field(std::string_view field) {
    const auto member = FindMember(field);
    return member ? &TreeOf(_shared->Document->ValueOf(*member)) : nullptr;
}

std::optional<json::FlatValue> JsonAssetReader::Member(std::string_view field) {
    const auto member = FindMember(field);
    if (!member) return std::nullopt;
    return json::FlatValue{_shared->Document, _shared->Document->ValueOf(*member)};
}

// Gives a reader in every case, never null. A missing record adds no error of its own, while a
// value of the wrong kind is reported; both open a scope on NONE, where FindMember finds nothing.
std::unique_ptr<AssetReader> JsonAssetReader::Nested(std::string_view field) {
    const auto member = FindMember(field);
    auto value = member ? _shared->Document->ValueOf(*member) : NONE;
    if (value != NONE && _shared->Document->KindOf(value) != json::FlatJson::Kind::Object) {
        Error(field, "must be an object");
        value = NONE;
    }
    // The scope keeps only a view of the key, so a found record uses the document's own text
    // instead of the caller's.
    return ReaderOver(value, value == NONE ? field : _shared->Document->Key(value), NO_ENTRY);
}

// A missing list gives no readers and no error. An entry that is not an object is reported but
// still gets a reader on NONE, so positions match the list: [{}, 5, {}] gives three readers, and
// the middle one finds no fields.
std::vector<std::unique_ptr<AssetReader>> JsonAssetReader::NestedList(std::string_view field) {
    std::vector<std::unique_ptr<AssetReader>> readers;
    const auto list = Member(field);
    if (!list) return readers;
    if (!list->IsArray()) {
        Error(field, "must be a list of objects");
        return readers;
    }
    readers.reserve(list->Size());
    const auto key = _shared->Document->Key(list->At);
    list->ForEachEntry([&](size_t index, json::FlatValue entry) {
        if (!entry.IsObject()) Error(AssetReader::IndexedField(field, index), "must be an object");
        readers.push_back(ReaderOver(entry.IsObject() ? entry.At : NONE, key, static_cast<uint32_t>(index)));
    });
    return readers;
}

void JsonAssetReader::ResolveReferences(const std::function<DataAsset*(std::string_view guid)>& find) {
    // The queue is emptied before anything is bound, so a second call does not bind the same
    // references again, and a reference queued during binding cannot disturb this loop.
    auto references = std::exchange(_shared->References, {});
    for (auto& reference : references) {
        DataAsset* asset = find(reference.Guid);
        if (!asset) {
            // The stored path is already complete. Error would put this reader's own path in front
            // of it again.
            ReportError(reference.Field, fmt::format("no asset has the guid '{}'", reference.Guid));
        } else if (!reference.Bind(asset)) {
            ReportError(reference.Field, fmt::format("asset '{}' is a {}, which this field does not take",
                                                     reference.Guid, asset->TypeName()));
        }
    }
}

// Goes through the scopes of all readers sharing the block, whichever reader it is called on. A
// member taken whole through Field or Member opens no scope, so only its own key is checked, not
// the keys inside it.
void JsonAssetReader::ReportUnreadKeys() {
    const auto& document = *_shared->Document;
    for (size_t scope = 0; scope < _shared->Scopes.size(); ++scope) {
        const auto object = _shared->Scopes[scope].Value;
        if (object == NONE || document.KindOf(object) != json::FlatJson::Kind::Object) continue;
        // A key written twice counts twice in the size, so such a record is always looked through.
        if (_shared->Scopes[scope].ReadMembers == document.Size(object)) continue;
        for (auto member = document.FirstMember(object); member;
             member = document.NextMember(object, *member)) {
            if (StateOf(*member) & READ) continue;
            _shared->Report->Warning(ContentReport::Describe(
                _shared->File, _shared->Guid, JoinPath(ScopePath(scope), document.Key(*member)),
                "unknown field, nothing reads it"));
        }
    }
}

void JsonAssetReader::Defer(std::string_view field, std::string guid, std::function<bool(DataAsset*)> bind) {
    // The full path is made now and kept as text, because the nested reader that queued the
    // reference may be gone when it is resolved.
    _shared->References.push_back({PathOf(field), std::move(guid), std::move(bind)});
}

void JsonAssetReader::ReportError(std::string_view path, std::string_view message) {
    // The count is shared, so errors from nested readers and from resolving references show in the
    // root's ErrorCount too. Warnings do not count.
    ++_shared->ErrorCount;
    _shared->Report->Error(ContentReport::Describe(_shared->File, _shared->Guid, path, message));
}

// Climbs from the scope to the root, which adds nothing to the path. A record "Stats" opened
// inside "Body" gives "Body.Stats", and PathOf("Speed") on it gives "Body.Stats.Speed".
std::string JsonAssetReader::ScopePath(size_t scope) const {
    if (scope == 0) return {};
    const auto& opened = _shared->Scopes[scope];
    const auto name = opened.Entry == NO_ENTRY ? std::string(opened.Key)
                                               : AssetReader::IndexedField(opened.Key, opened.Entry);
    return JoinPath(ScopePath(opened.Parent), name);
}

std::string JsonAssetReader::PathOf(std::string_view field) const {
    return JoinPath(ScopePath(_scope), field);
}

std::unique_ptr<AssetReader> JsonAssetReader::ReaderOver(Index value, std::string_view key, uint32_t entry) {
    auto& scopes = _shared->Scopes;
    // Opening the same record twice shares one record of read keys.
    if (value != NONE && ScopeOn(value))
        return std::unique_ptr<AssetReader>(new JsonAssetReader(_shared, *ScopeOn(value)));
    // A found record's key lives in the document; the caller's may not outlive the call.
    if (value == NONE) key = _shared->MissingKeys.emplace_back(key);
    // The parent is the scope of the reader that was asked, which is what ScopePath climbs. Scopes
    // and MissingKeys are deques, so adding to them moves no earlier entry and the views of
    // missing keys stay good.
    scopes.push_back(Scope{value, static_cast<uint32_t>(_scope), entry, 0, key});
    // The size after the push is the new index plus one: the third scope has index 2 and is stored
    // as 3. Or-ing it in leaves the READ bit as it was.
    if (value != NONE) StateOf(value) |= static_cast<ValueState>(scopes.size());
    return std::unique_ptr<AssetReader>(new JsonAssetReader(_shared, scopes.size() - 1));
}

} // namespace quelvar::platform
