/*
 * Turns content files into live assets in phases: every record is built and loaded, then
 * references are bound, unread keys reported and the new assets enabled. A batch keeps the parsed
 * documents and their readers alive across those phases. Bad content goes to the report and costs
 * only the file or record concerned, while misuse from code, such as registering a type twice,
 * throws. Shutdown disables in reverse order before it destroys anything.
 */
#include "platform/assets/AssetDatabase.h"

#include "platform/assets/JsonAssetReader.h"
#include "platform/errors/EngineException.h"
#include "platform/files/Files.h"
#include "platform/json/JsonParse.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <system_error>

namespace quelvar::platform {

namespace fs = std::filesystem;

struct AssetDatabase::Batch {
    // Readers point into these, so they must not move.
    std::deque<json::FlatJson> Documents;
    // Declared after the documents, so destroyed before them: no reader is left pointing into a
    // freed document.
    std::vector<std::unique_ptr<JsonAssetReader>> Readers;
};

namespace {

// Files are read in place: a node graph's thousands of values never become a tree.
std::optional<json::FlatJson> TryParseFlat(std::string_view text, std::string& error) {
    try {
        return json::FlatJson::Parse(text);
    } catch (const nlohmann::json::exception& parseError) {
        error = json::ParseErrorText(parseError);
    } catch (const json::JsonDepthException& depthError) {
        error = depthError.what();
    }
    return std::nullopt;
}

// Reports nothing itself: none stands for an absent field as well as one of another kind. Callers
// use that to tell whether a required read has already complained.
std::optional<std::string_view> StringField(const json::FlatJson& document, json::FlatJson::Index record,
                                            std::string_view key) {
    const auto member = document.Find(record, key);
    if (!member || document.KindOf(document.ValueOf(*member)) != json::FlatJson::Kind::String)
        return std::nullopt;
    return document.String(document.ValueOf(*member));
}

} // namespace

AssetDatabase::~AssetDatabase() {
    Shutdown();
}

AssetDatabase& AssetDatabase::Main() {
    static AssetDatabase database;
    return database;
}

void AssetDatabase::RegisterType(std::string typeName, Creator creator) {
    if (_creators.contains(typeName)) {
        throw EngineException(fmt::format("Asset type '{}' is registered twice", typeName));
    }
    _creators.emplace(std::move(typeName), std::move(creator));
}

std::vector<fs::path> AssetDatabase::AssetFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error) && entry->path().extension() == ".json")
            files.push_back(entry->path());
    }
    // Directory order is unspecified. Sorting makes the load order repeatable, and with it which
    // of two assets sharing a guid is kept.
    std::sort(files.begin(), files.end());
    return files;
}

void AssetDatabase::LoadFolder(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        _report.Error(ContentReport::Describe(folder.string(), {}, {}, "no such folder"));
        return;
    }
    Batch batch;
    // Marks where this folder's assets begin: with 10 already held and 3 loaded, entries 10 to 12
    // are enabled below.
    const size_t firstNew = _assets.size();
    for (const auto& file : AssetFilesIn(folder))
        LoadFile(file, batch);

    const auto find = [this](std::string_view guid) { return Find(guid); };
    // Waits until all files are loaded, so an asset in the first file can refer to one in the
    // last.
    for (auto& reader : batch.Readers)
        reader->ResolveReferences(find);
    for (auto& reader : batch.Readers)
        reader->ReportUnreadKeys();

    // Fixed before any hook runs. An asset added by a hook is enabled by AddAsset itself, and a
    // growing end would enable it a second time.
    const size_t loadedEnd = _assets.size();
    for (size_t i = firstNew; i < loadedEnd; ++i)
        Enable(i);
}

void AssetDatabase::LoadFile(const fs::path& path, Batch& batch) {
    const std::string file = path.string();
    std::string error;
    const auto text = files::ReadFile(path, error);
    if (!text) {
        _report.Error(ContentReport::Describe(file, {}, {}, "cannot be read: " + error));
        return;
    }
    auto parsed = TryParseFlat(*text, error);
    if (!parsed) {
        _report.Error(ContentReport::Describe(file, {}, {}, "bad JSON: " + error));
        return;
    }
    // Growing a deque at its end leaves references to its elements valid, so this one and those
    // held by earlier readers survive later files.
    const auto& document = batch.Documents.emplace_back(std::move(*parsed));
    const json::FlatValue root{&document, json::FlatJson::ROOT};
    if (root.IsObject()) {
        LoadRecord(document, json::FlatJson::ROOT, file, batch);
    } else if (!root.IsArray()) {
        _report.Error(ContentReport::Describe(file, {}, {}, "must hold an asset object or a list of them"));
    } else {
        root.ForEachEntry([&](size_t i, json::FlatValue entry) {
            if (entry.IsObject()) {
                LoadRecord(document, entry.At, file, batch);
            } else {
                _report.Error(
                    ContentReport::Describe(file, {}, {}, fmt::format("entry {} is not an asset object", i)));
            }
        });
    }
}

void AssetDatabase::LoadRecord(const json::FlatJson& document, json::FlatJson::Index record,
                               const std::string& file, Batch& batch) {
    // Read ahead of the reader, which needs the guid to name the asset in its reports.
    const auto guidField = StringField(document, record, "guid");
    const std::string guid(guidField.value_or(""));
    auto reader = std::make_unique<JsonAssetReader>(document, record, file, guid, _report);
    const auto type = reader->Required<std::string>("type");
    // Called for its report alone, since the value is already at hand. All three fields are read
    // before the first return, so one load reports every one that is missing.
    reader->Required<std::string>("guid");
    const auto name = reader->Required<std::string>("name");

    const auto creator = _creators.find(type);
    if (creator == _creators.end()) {
        // A type that is absent or not a string was reported by the required read; only a string
        // matching no creator is reported here.
        if (StringField(document, record, "type"))
            reader->Error("type", fmt::format("unknown type '{}'", type));
        return;
    }
    if (guid.empty()) {
        if (guidField) reader->Error("guid", "must not be empty");
        return;
    }
    // The first asset keeps the guid: there is only ever one instance per asset.
    if (const auto* existing = Find(guid)) {
        const auto& owner = existing->SourceFile();
        reader->Error("guid", fmt::format("duplicate guid, already taken by {}",
                                          owner.empty() ? "an asset made in code" : owner));
        return;
    }

    auto asset = creator->second();
    asset->SetIdentity(type, guid, name, file);
    // Taken before the pointer is moved into the list. The asset itself stays where it is, so the
    // reference remains good.
    DataAsset& loaded = *asset;
    // Registered before Load runs, so an asset whose Load throws still holds its guid, can be
    // referred to and is enabled with the others.
    _byGuid.emplace(guid, asset.get());
    _assets.push_back({std::move(asset)});
    // Content that trips an asset's own checks is reported like any other.
    try {
        loaded.Load(*reader);
    } catch (const std::exception& error) {
        reader->Error({}, fmt::format("failed to load: {}", error.what()));
    }
    // Kept even after a failed load, so references queued before the exception are still bound.
    // Records turned away earlier never get here and bring no unread-key reports.
    batch.Readers.push_back(std::move(reader));
}

void AssetDatabase::AddAsset(std::unique_ptr<DataAsset> asset) {
    if (!asset) throw EngineException("No asset to add");
    // An asset without a guid is accepted but stays out of the map, so it can be found only by
    // type or name. When the guid is taken, the map keeps its entry and the new asset is destroyed
    // as the exception leaves.
    if (!asset->Guid().empty() && !_byGuid.emplace(asset->Guid(), asset.get()).second) {
        throw EngineException(fmt::format("Asset guid '{}' is already taken", asset->Guid()));
    }
    _assets.push_back({std::move(asset)});
    Enable(_assets.size() - 1);
}

// Gives null for an unknown guid, and for the empty one, under which nothing is ever stored.
DataAsset* AssetDatabase::Find(std::string_view guid) const {
    const auto found = _byGuid.find(guid);
    return found == _byGuid.end() ? nullptr : found->second;
}

void AssetDatabase::Enable(size_t index) {
    // Set before the hook runs, so an asset whose OnEnable throws halfway still gets its OnDisable
    // at shutdown.
    _assets[index].Enabled = true;
    // A hook may add assets, which moves the entries but never the assets.
    DataAsset& asset = *_assets[index].Asset;
    try {
        asset.OnEnable();
    } catch (const std::exception& error) {
        _report.Error(ContentReport::Describe(asset.SourceFile(), asset.Guid(), {},
                                              fmt::format("failed to enable: {}", error.what())));
    }
}

void AssetDatabase::Shutdown() {
    // Counts down without an unsigned wrap: three entries give 2, 1, 0 and an empty list gives
    // none, so a second call does nothing. All hooks run before any asset is destroyed, so one may
    // still look up another.
    for (size_t i = _assets.size(); i-- > 0;) {
        if (!_assets[i].Enabled) continue;
        _assets[i].Enabled = false;
        DataAsset& asset = *_assets[i].Asset;
        // The destructor comes through here too, and an exception escaping it would end the
        // process.
        try {
            asset.OnDisable();
        } catch (const std::exception& error) {
            Log::Error("{0}: asset '{1}': failed to disable: {2}", asset.SourceFile(), asset.Guid(),
                       error.what());
        }
    }
    _byGuid.clear();
    // Popped one by one because clear() promises no order; this way the newest goes first.
    while (!_assets.empty())
        _assets.pop_back();
}

} // namespace quelvar::platform
