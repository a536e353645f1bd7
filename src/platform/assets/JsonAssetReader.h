#pragma once

#include "platform/assets/AssetReader.h"
#include "platform/assets/ContentReport.h"

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quelvar::platform {

// The reader over one JSON record. The database gives one to each asset's
// Load; other loaders (node graphs) use it on their own records to get the
// same reports. Readers nested in it share its reports, its queued references
// and its record of which keys were read.
class JsonAssetReader : public AssetReader {
public:
    // The record must outlive this reader and every reader nested in it.
    JsonAssetReader(const nlohmann::ordered_json& record, std::string file, std::string guid,
                    ContentReport& report);

    const nlohmann::ordered_json& Record() const override;
    const std::string& File() const override;
    const std::string& Guid() const override;
    void Error(std::string_view field, std::string_view message) override;
    void Warning(std::string_view field, std::string_view message) override;
    size_t ErrorCount() const override;
    const nlohmann::ordered_json* Field(std::string_view field) override;
    std::unique_ptr<AssetReader> Nested(std::string_view field) override;
    std::vector<std::unique_ptr<AssetReader>> NestedList(std::string_view field) override;

    // Binds every queued reference to what `find` gives for its guid; an
    // unknown guid or an asset the field does not take is reported.
    void ResolveReferences(const std::function<DataAsset*(std::string_view guid)>& find);
    // Warns of every key that nothing read, here and in every nested record
    // opened: most often a misspelt field name.
    void ReportUnreadKeys();

protected:
    void Defer(std::string_view field, std::string guid, std::function<bool(DataAsset*)> bind) override;

private:
    struct Scope {
        const nlohmann::ordered_json* Object;
        std::string Path;
        std::set<std::string, std::less<>> ReadKeys;
    };
    struct PendingReference {
        std::string Field;
        std::string Guid;
        std::function<bool(DataAsset*)> Bind;
    };
    struct Shared {
        ContentReport* Report;
        std::string File;
        std::string Guid;
        std::deque<Scope> Scopes;
        // Scope index by path, so opening a record again finds its scope at once.
        std::unordered_map<std::string, size_t> ScopeByPath;
        size_t ErrorCount = 0;
        std::vector<PendingReference> References;
    };

    JsonAssetReader(std::shared_ptr<Shared> shared, size_t scope);

    Scope& OwnScope() const { return _shared->Scopes[_scope]; }
    std::string PathOf(std::string_view field) const;
    void ReportError(std::string_view path, std::string_view message);
    std::unique_ptr<AssetReader> ReaderOver(const nlohmann::ordered_json* value, std::string path);

    std::shared_ptr<Shared> _shared;
    size_t _scope;
};

} // namespace quelvar::platform
