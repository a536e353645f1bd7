#include "core/flow/SceneSettings.h"

#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"

namespace quelvar {

SceneSettings::SceneSettings(std::string_view file, std::string_view component)
    : _path((platform::files::ReadOnlyDataFolder() / "scenes" / (std::string(file) + ".json")).string()),
      _component(component) {
    const auto text = platform::files::ReadFile(_path);
    if (!text) return;
    const auto root = platform::json::Json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        platform::Log::Error("{0}: is not a JSON object", _path);
        return;
    }
    const auto entry = root.find(_component);
    if (entry == root.end()) return;
    if (!entry->is_object()) {
        platform::Log::Error("{0}: {1}: must be an object of settings", _path, _component);
        return;
    }
    _settings = *entry;
}

} // namespace quelvar
