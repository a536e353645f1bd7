#pragma once

#include "platform/json/JsonRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

struct StringKeyValue {
    std::string Key;
    std::string Value;

    QUELVAR_JSON_RECORD(StringKeyValue, Key, Value)
};

// What the player configures that outlives a run, as "settings" keeps it.
// The microblog tokens are never kept here: see SettingsSO.
class GameSettings {
public:
    float musicVolume = 0.5f;
    float soundVolume = 0.5f;
    float masterVolume = 0.5f;
    float gammaVal = 0;
    std::string currentLanguage;
    std::string previousSteamLanguage;
    std::string keyboardMap = "default";
    std::string TWITTER_USER_ID;
    std::string TWITTER_USER_SCREEN_NAME;
    std::string TWITTER_USER_TOKEN;
    std::string TWITTER_USER_TOKEN_SECRET;
    std::vector<StringKeyValue> StringKeyValueStore;

    // The first entry with the key gets the value; a new key is appended.
    void SetString(std::string_view key, std::string value);
    bool HasKey(std::string_view key) const;
    // The first entry's value; none for an absent key.
    std::optional<std::string> GetString(std::string_view key) const;

    // Writes "settings" through the save store: the live record, whichever
    // object this is.
    void Save() const;

    QUELVAR_JSON_RECORD(GameSettings, musicVolume, soundVolume, masterVolume, gammaVal, currentLanguage,
                        previousSteamLanguage, keyboardMap, TWITTER_USER_ID, TWITTER_USER_SCREEN_NAME,
                        TWITTER_USER_TOKEN, TWITTER_USER_TOKEN_SECRET, StringKeyValueStore)
};

// The one save of "settings" every writer uses: success logged, no failure
// callback, cloud flag set, not forced.
void SaveSettingsFile(const char* successLog);

} // namespace quelvar
