#pragma once

#include "platform/assets/AssetReader.h"
#include "platform/assets/ContentReport.h"
#include "platform/json/FlatJson.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quelvar::platform {

// The reader over one JSON record, read in place from its document: a field's tree is built
// only when asked for. The database gives one to each asset's Load; other loaders (node
// graphs) use it on their own records to get the same reports. Readers nested in it share
// its reports, its queued references and its record of which keys were read.
class JsonAssetReader : public AssetReader {
public:
    // Over a tree, through a flat copy of it.
    JsonAssetReader(const nlohmann::ordered_json& record, std::string file, std::string guid,
                    ContentReport& report);
    // Over one value of a document, which must outlive this reader and every reader nested in it.
    JsonAssetReader(const json::FlatJson& document, json::FlatJson::Index record, std::string file,
                    std::string guid, ContentReport& report);

    const nlohmann::ordered_json& Record() const override;
    const std::string& File() const override;
    const std::string& Guid() const override;
    void Error(std::string_view field, std::string_view message) override;
    void Warning(std::string_view field, std::string_view message) override;
    size_t ErrorCount() const override;
    const nlohmann::ordered_json* Field(std::string_view field) override;
    std::optional<json::FlatValue> Member(std::string_view field) override;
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
    using Index = json::FlatJson::Index;
    static constexpr Index NONE = ~Index{0};
    static constexpr uint32_t NO_ENTRY = ~uint32_t{0};

    // A record opened; its path is built from its parent's when a report needs it. Kept small:
    // a large canvas opens four per node.
    struct Scope {
        // The record's value, or NONE for a record that is missing or not an object.
        Index Value;
        uint32_t Parent;
        // Its place in the list under Key, or NO_ENTRY.
        uint32_t Entry = NO_ENTRY;
        // Members read so far: a record whose every member was read needs no look for unread keys.
        uint32_t ReadMembers = 0;
        // Its key in the parent, in the document (or in MissingKeys when there is none there).
        std::string_view Key;
    };
    // What the readers know of one value of the record, in four bytes (a large canvas holds a
    // million values): whether it was read, and the scope opened on it, plus one (0 for none).
    using ValueState = uint32_t;
    static constexpr ValueState READ = ValueState{1} << 31;
    struct PendingReference {
        std::string Field;
        std::string Guid;
        std::function<bool(DataAsset*)> Bind;
    };
    struct Shared {
        ContentReport* Report;
        std::string File;
        std::string Guid;
        std::optional<json::FlatJson> Owned;
        const json::FlatJson* Document = nullptr;
        Index First = 0;
        std::vector<ValueState> States;
        std::deque<Scope> Scopes;
        // The keys of records opened but absent, which the document does not hold.
        std::deque<std::string> MissingKeys;
        // Trees built for Field and Record, by value; they stay while the readers do.
        std::unordered_map<Index, nlohmann::ordered_json> Trees;
        size_t ErrorCount = 0;
        std::vector<PendingReference> References;
    };

    JsonAssetReader(std::shared_ptr<Shared> shared, size_t scope);
    void Open(Index record);

    Scope& OwnScope() const { return _shared->Scopes[_scope]; }
    ValueState& StateOf(Index value) const { return _shared->States[value - _shared->First]; }
    std::optional<size_t> ScopeOn(Index value) const {
        const auto scope = StateOf(value) & ~READ;
        return scope == 0 ? std::nullopt : std::optional<size_t>(scope - 1);
    }
    const nlohmann::ordered_json& TreeOf(Index value) const;
    // The member under the key, marked as read; none when the record has none.
    std::optional<Index> FindMember(std::string_view field);
    std::string ScopePath(size_t scope) const;
    std::string PathOf(std::string_view field) const;
    void ReportError(std::string_view path, std::string_view message);
    std::unique_ptr<AssetReader> ReaderOver(Index value, std::string_view key, uint32_t entry);

    std::shared_ptr<Shared> _shared;
    size_t _scope;
};

} // namespace quelvar::platform
