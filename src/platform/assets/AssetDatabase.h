#pragma once

#include "platform/assets/ContentReport.h"
#include "platform/assets/DataAsset.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar::platform {

namespace json {
class FlatJson;
}

// Owns every data asset: builds them from the JSON files of content folders
// through factories registered per type name, resolves their references to
// one another, and enables them. One instance per asset, for as long as the
// database lives.
class AssetDatabase {
public:
    using Creator = std::function<std::unique_ptr<DataAsset>()>;

    AssetDatabase() = default;
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    // The game's database. Shut it down before main returns, while the
    // services the assets' disable hooks call still stand.
    static AssetDatabase& Main();

    // Throws EngineException when the type name is taken.
    void RegisterType(std::string typeName, Creator creator);
    template <typename T> void RegisterType(std::string typeName) {
        RegisterType(std::move(typeName), [] { return std::make_unique<T>(); });
    }
    bool HasType(const std::string& typeName) const { return _creators.contains(typeName); }

    // Loads every *.json file under the folder, each holding one asset record
    // or a list of them, then resolves references (to anything loaded so far),
    // warns of unread keys and enables the new assets in file order. Bad
    // content is reported and loading goes on.
    void LoadFolder(const std::filesystem::path& folder);
    // The files LoadFolder reads, in the order it reads them.
    static std::vector<std::filesystem::path> AssetFilesIn(const std::filesystem::path& folder);

    // Takes an asset made in code (its identity already set) and enables it at
    // once. Throws EngineException when its guid is already taken.
    template <typename T> T* Add(std::unique_ptr<T> asset) {
        T* added = asset.get();
        AddAsset(std::move(asset));
        return added;
    }

    DataAsset* Find(std::string_view guid) const;
    template <typename T> T* Find(std::string_view guid) const { return dynamic_cast<T*>(Find(guid)); }
    // The first asset of the type with that name, in load order.
    template <typename T> T* FindByName(std::string_view name) const {
        for (const auto& entry : _assets) {
            auto* asset = dynamic_cast<T*>(entry.Asset.get());
            if (asset && asset->Name() == name) return asset;
        }
        return nullptr;
    }
    // Every asset of the type, in load order.
    template <typename T> std::vector<T*> All() const {
        std::vector<T*> found;
        for (const auto& entry : _assets) {
            if (auto* asset = dynamic_cast<T*>(entry.Asset.get())) found.push_back(asset);
        }
        return found;
    }

    // Everything reported while loading, in the order it was found.
    const std::vector<std::string>& Errors() const { return _report.Errors(); }
    const std::vector<std::string>& Warnings() const { return _report.Warnings(); }

    // Disables every enabled asset, newest first, then destroys them all.
    void Shutdown();

private:
    struct Entry {
        std::unique_ptr<DataAsset> Asset;
        bool Enabled = false;
    };

    // The parsed files and the readers of one LoadFolder, kept until its last phase.
    struct Batch;

    void AddAsset(std::unique_ptr<DataAsset> asset);
    void LoadFile(const std::filesystem::path& file, Batch& batch);
    void LoadRecord(const json::FlatJson& document, uint32_t record, const std::string& file, Batch& batch);
    void Enable(size_t index);

    std::map<std::string, Creator, std::less<>> _creators;
    std::vector<Entry> _assets;
    std::map<std::string, DataAsset*, std::less<>> _byGuid;
    ContentReport _report;
};

} // namespace quelvar::platform
