#pragma once

#include "platform/assets/AssetReader.h"

#include <map>
#include <memory>
#include <string>

namespace quelvar::platform {

// What a record's reads bound its references to, by guid, once they are resolved.
using BoundReferences = std::map<std::string, DataAsset*, std::less<>>;

// Reads through another reader and notes, for every reference the reads queue (nested
// records' too), the asset it is bound to, so that the record can be read again later
// without the database.
class RecordingAssetReader : public AssetReader {
public:
    RecordingAssetReader(AssetReader& inner, std::shared_ptr<BoundReferences> bound)
        : _inner(inner), _bound(std::move(bound)) {}

    const nlohmann::ordered_json& Record() const override { return _inner.Record(); }
    const std::string& File() const override { return _inner.File(); }
    const std::string& Guid() const override { return _inner.Guid(); }
    void Error(std::string_view field, std::string_view message) override { _inner.Error(field, message); }
    void Warning(std::string_view field, std::string_view message) override {
        _inner.Warning(field, message);
    }
    size_t ErrorCount() const override { return _inner.ErrorCount(); }
    const nlohmann::ordered_json* Field(std::string_view field) override { return _inner.Field(field); }
    std::optional<json::FlatValue> Member(std::string_view field) override { return _inner.Member(field); }
    std::unique_ptr<AssetReader> Nested(std::string_view field) override;
    std::vector<std::unique_ptr<AssetReader>> NestedList(std::string_view field) override;

protected:
    void Defer(std::string_view field, std::string guid, std::function<bool(DataAsset*)> bind) override;

private:
    // A reader over a nested record that owns the inner reader it records.
    class Owning;

    AssetReader& _inner;
    std::shared_ptr<BoundReferences> _bound;
};

} // namespace quelvar::platform
