/*
 * Loads one component's settings from a scene's JSON file at construction and reports the keys
 * asked for to a shared observer. Whenever the constructor returns early, _settings stays the
 * empty object it began as, so later reads find no key and leave the defaults alone.
 */
#include "core/flow/SceneSettings.h"

#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/json/JsonParse.h"

namespace quelvar {

namespace {

SceneSettings::ReadObserver& Observer() {
    static SceneSettings::ReadObserver observer;
    return observer;
}

} // namespace

void SceneSettings::SetReadObserver(ReadObserver observer) {
    Observer() = std::move(observer);
}

void SceneSettings::Observe(std::string_view key, const platform::json::Json* value) const {
    // Calling an empty std::function throws, so no observer means no report.
    if (Observer()) Observer()(_path, _component, key, value);
}

std::string SceneSettings::PathOf(std::string_view file) {
    return (platform::files::ReadOnlyDataFolder() / "scenes" / (std::string(file) + ".json")).string();
}

SceneSettings::SceneSettings(std::string_view file, std::string_view component)
    : _path(PathOf(file)), _component(component) {
    std::string error;
    const auto text = platform::files::ReadFile(_path, error);
    if (!text) {
        // Settings are optional: every one falls back to its default.
        platform::Log::Info("{0}: can't be read ({1}); {2} keeps its default settings", _path, error,
                            _component);
        return;
    }
    const auto root = platform::json::TryParse(*text, error);
    if (!root || !root->is_object()) {
        // A root that parsed but is, say, an array has no parse error to append, so the message
        // then ends after "object".
        platform::Log::Error("{0}: is not a JSON object{1}", _path, root ? "" : ": " + error);
        return;
    }
    const auto entry = root->find(_component);
    // A component without an entry is normal and passes silently, unlike an entry of the wrong
    // type below.
    if (entry == root->end()) return;
    if (!entry->is_object()) {
        platform::Log::Error("{0}: {1}: must be an object of settings", _path, _component);
        return;
    }
    _settings = *entry;
}

} // namespace quelvar
