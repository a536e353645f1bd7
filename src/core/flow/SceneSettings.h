#pragma once

#include "platform/assets/AssetDatabase.h"
#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

// The settings of one scene component as content/scenes/FILE.json gives them,
// under the component's name: {"LoadingManager": {"_timeToUnload": 2}}. A
// missing file or entry leaves every setting at its default; a broken one is
// logged with the file, the component and the key, and that setting keeps its default.
class SceneSettings {
public:
    // Hears of every setting a component asks for, with the file's value (none when the file
    // gives none): the content check finds the keys nothing reads and the names settings give.
    using ReadObserver = std::function<void(const std::string& path, const std::string& component,
                                            std::string_view key, const platform::json::Json* value)>;

    SceneSettings(std::string_view file, std::string_view component);

    // One observer at a time; an empty one stops the reports.
    static void SetReadObserver(ReadObserver observer);

    // content/scenes/FILE.json in the read-only data folder.
    static std::string PathOf(std::string_view file);

    const std::string& Path() const { return _path; }
    const std::string& Component() const { return _component; }

    template <typename T> void Read(std::string_view key, T& setting) const {
        const auto field = _settings.find(std::string(key));
        Observe(key, field == _settings.end() ? nullptr : &*field);
        if (field == _settings.end() || field->is_null()) return;
        try {
            T read = setting;
            field->get_to(read);
            setting = std::move(read);
        } catch (const std::exception& error) {
            platform::Log::Error("{0}: {1}.{2}: {3}", _path, _component, key, error.what());
        }
    }

    // The asset the setting names by guid; none when it names none, and logged when the
    // guid is not an asset of the type.
    template <typename T> T* Asset(const platform::AssetDatabase& assets, std::string_view key) const {
        std::string guid;
        Read(key, guid);
        if (guid.empty()) return nullptr;
        auto* asset = assets.Find<T>(guid);
        if (!asset)
            platform::Log::Error("{0}: {1}.{2}: there is no such asset '{3}'", _path, _component, key, guid);
        return asset;
    }
    // The same for a list of guids; entries that name no such asset are logged and left out.
    template <typename T>
    std::vector<T*> AssetList(const platform::AssetDatabase& assets, std::string_view key) const {
        std::vector<std::string> guids;
        Read(key, guids);
        std::vector<T*> found;
        for (const auto& guid : guids) {
            if (auto* asset = assets.Find<T>(guid)) {
                found.push_back(asset);
            } else {
                platform::Log::Error("{0}: {1}.{2}: there is no such asset '{3}'", _path, _component, key,
                                     guid);
            }
        }
        return found;
    }

private:
    void Observe(std::string_view key, const platform::json::Json* value) const;

    std::string _path;
    std::string _component;
    platform::json::Json _settings = platform::json::Json::object();
};

// A component's Settings, defaults overwritten by what the file gives.
template <typename Settings> Settings ReadSceneSettings(std::string_view file, std::string_view component) {
    Settings settings;
    settings.Read(SceneSettings(file, component));
    return settings;
}

} // namespace quelvar
