#pragma once

#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"

#include <exception>
#include <string>
#include <string_view>

namespace quelvar {

// The settings of one scene component as content/scenes/FILE.json gives them,
// under the component's name: {"LoadingManager": {"_timeToUnload": 2}}. A
// missing file or entry leaves every setting at its default; a broken one is
// logged with the file, the component and the key, and that setting keeps its default.
class SceneSettings {
public:
    SceneSettings(std::string_view file, std::string_view component);

    // content/scenes/FILE.json in the read-only data folder.
    static std::string PathOf(std::string_view file);

    template <typename T> void Read(std::string_view key, T& setting) const {
        const auto field = _settings.find(std::string(key));
        if (field == _settings.end() || field->is_null()) return;
        try {
            T read = setting;
            field->get_to(read);
            setting = std::move(read);
        } catch (const std::exception& error) {
            platform::Log::Error("{0}: {1}.{2}: {3}", _path, _component, key, error.what());
        }
    }

private:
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
