#include "platform/assets/JsonAssetReader.h"

#include <fmt/format.h>

#include <utility>

namespace quelvar::platform {

namespace {

// What a missing or malformed nested record reads as, so its fields report
// themselves missing instead of the caller checking for none.
const nlohmann::ordered_json& EmptyObject() {
    static const nlohmann::ordered_json empty = nlohmann::ordered_json::object();
    return empty;
}

std::string JoinPath(std::string_view prefix, std::string_view field) {
    if (prefix.empty()) return std::string(field);
    if (field.empty()) return std::string(prefix);
    return fmt::format("{}.{}", prefix, field);
}

} // namespace

JsonAssetReader::JsonAssetReader(const nlohmann::ordered_json& record, std::string file, std::string guid,
                                 ContentReport& report)
    : _shared(std::make_shared<Shared>(Shared{&report, std::move(file), std::move(guid), {}, {}, {}, {}})),
      _scope(0) {
    _shared->Scopes.push_back({&record, {}, {}});
    _shared->ScopeByPath.emplace(std::string(), 0);
}

JsonAssetReader::JsonAssetReader(std::shared_ptr<Shared> shared, size_t scope)
    : _shared(std::move(shared)), _scope(scope) {}

const nlohmann::ordered_json& JsonAssetReader::Record() const {
    return *OwnScope().Object;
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

const nlohmann::ordered_json* JsonAssetReader::Field(std::string_view field) {
    auto& scope = OwnScope();
    if (!scope.Object->is_object()) return nullptr;
    const auto found = scope.Object->find(std::string(field));
    if (found == scope.Object->end()) return nullptr;
    scope.ReadKeys.emplace(field);
    return &*found;
}

std::unique_ptr<AssetReader> JsonAssetReader::Nested(std::string_view field) {
    const auto* value = Field(field);
    if (value && !value->is_object()) {
        Error(field, "must be an object");
        value = nullptr;
    }
    return ReaderOver(value ? value : &EmptyObject(), PathOf(field));
}

std::vector<std::unique_ptr<AssetReader>> JsonAssetReader::NestedList(std::string_view field) {
    std::vector<std::unique_ptr<AssetReader>> readers;
    const auto* value = Field(field);
    if (!value) return readers;
    if (!value->is_array()) {
        Error(field, "must be a list of objects");
        return readers;
    }
    for (size_t i = 0; i < value->size(); ++i) {
        const auto& entry = (*value)[i];
        const auto entryField = IndexedField(field, i);
        if (!entry.is_object()) Error(entryField, "must be an object");
        readers.push_back(ReaderOver(entry.is_object() ? &entry : &EmptyObject(), PathOf(entryField)));
    }
    return readers;
}

void JsonAssetReader::ResolveReferences(const std::function<DataAsset*(std::string_view guid)>& find) {
    auto references = std::exchange(_shared->References, {});
    for (auto& reference : references) {
        DataAsset* asset = find(reference.Guid);
        if (!asset) {
            ReportError(reference.Field, fmt::format("no asset has the guid '{}'", reference.Guid));
        } else if (!reference.Bind(asset)) {
            ReportError(reference.Field, fmt::format("asset '{}' is a {}, which this field does not take",
                                                     reference.Guid, asset->TypeName()));
        }
    }
}

void JsonAssetReader::ReportUnreadKeys() {
    for (const auto& scope : _shared->Scopes) {
        if (!scope.Object->is_object()) continue;
        for (auto entry = scope.Object->begin(); entry != scope.Object->end(); ++entry) {
            if (scope.ReadKeys.contains(entry.key())) continue;
            _shared->Report->Warning(ContentReport::Describe(_shared->File, _shared->Guid,
                                                             JoinPath(scope.Path, entry.key()),
                                                             "unknown field, nothing reads it"));
        }
    }
}

void JsonAssetReader::Defer(std::string_view field, std::string guid, std::function<bool(DataAsset*)> bind) {
    _shared->References.push_back({PathOf(field), std::move(guid), std::move(bind)});
}

void JsonAssetReader::ReportError(std::string_view path, std::string_view message) {
    ++_shared->ErrorCount;
    _shared->Report->Error(ContentReport::Describe(_shared->File, _shared->Guid, path, message));
}

std::string JsonAssetReader::PathOf(std::string_view field) const {
    return JoinPath(OwnScope().Path, field);
}

std::unique_ptr<AssetReader> JsonAssetReader::ReaderOver(const nlohmann::ordered_json* value,
                                                         std::string path) {
    auto& scopes = _shared->Scopes;
    // Opening the same record twice shares one record of read keys.
    const auto [found, added] = _shared->ScopeByPath.try_emplace(path, scopes.size());
    if (added) scopes.push_back({value, std::move(path), {}});
    return std::unique_ptr<AssetReader>(new JsonAssetReader(_shared, found->second));
}

} // namespace quelvar::platform
