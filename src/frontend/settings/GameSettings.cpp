/*
 * Keeps free-form string settings as a list of key and value pairs inside the settings record, and
 * sends the settings file to the save store. Lookups and writes go through FindEntry, a linear
 * search. Changing a value alters memory only; it reaches the file when something calls Save or
 * SaveSettingsFile.
 */
#include "frontend/settings/GameSettings.h"

#include "core/save/StorageDataManager.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace quelvar {

namespace {

// The first entry with the key, so that a key found twice (a hand-edited file) reads and
// changes only its first entry.
template <typename List> auto* FindEntry(List& list, std::string_view key) {
    // The result points into the vector, so it must not be kept across a push_back, which may move
    // the entries.
    const auto entry = std::ranges::find(list, key, &StringKeyValue::Key);
    return entry == list.end() ? nullptr : &*entry;
}

} // namespace

void GameSettings::SetString(std::string_view key, std::string value) {
    if (auto* entry = FindEntry(StringKeyValueStore, key)) {
        entry->Value = std::move(value);
        return;
    }
    StringKeyValueStore.push_back({std::string(key), std::move(value)});
}

bool GameSettings::HasKey(std::string_view key) const {
    return FindEntry(StringKeyValueStore, key) != nullptr;
}

std::optional<std::string> GameSettings::GetString(std::string_view key) const {
    const auto* entry = FindEntry(StringKeyValueStore, key);
    // An absent key gives no value, while a key stored with an empty text gives an empty string.
    if (!entry) return std::nullopt;
    return entry->Value;
}

void GameSettings::Save() const {
    SaveSettingsFile("done");
}

void SaveSettingsFile(const char* successLog) {
    auto* store = StorageDataManager::TheInstance();
    if (!store) {
        platform::Log::Error("Cannot save {0}: there is no save store",
                             StorageDataManager::SETTINGS_FILENAME);
        return;
    }
    // The callback owns a copy of the text, so it does not depend on how long the caller's pointer
    // stays valid.
    const std::string log = successLog;
    store->Save(
        StorageDataManager::SETTINGS_FILENAME, [log] { platform::Log::Info(log); }, nullptr, true, false);
}

} // namespace quelvar
