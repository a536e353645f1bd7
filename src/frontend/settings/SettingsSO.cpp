/*
 * Holds the settings in two records, authored defaults and live values, and connects the live one
 * to the save system. Registration with the save event follows enabling and disabling; Serialize
 * writes the live record and Deserialize replaces it. Tokens read from a file pass through
 * MoveToProtectedStorage before the new record goes live.
 */
#include "frontend/settings/SettingsSO.h"

#include "core/save/SaveEvent.h"
#include "core/save/StorageDataManager.h"
#include "platform/assets/AssetReader.h"
#include "platform/credentials/CredentialStore.h"
#include "platform/log/Log.h"

namespace quelvar {

using platform::CredentialStore;

namespace {

// Into the protected storage and out of the record; kept in the record only
// when the storage could not take it, so that the account is not lost.
void MoveToProtectedStorage(const char* name, std::string& field) {
    // An empty field means the file holds no token. Storing it would overwrite the one already in
    // the protected storage.
    if (field.empty()) return;
    if (CredentialStore::Set(name, field)) field.clear();
}

} // namespace

// The live record exists from construction on, since RuntimeData() dereferences it without a
// check.
SettingsSO::SettingsSO() : _runtimeData(std::make_unique<GameSettings>(_staticData)) {}

void SettingsSO::Load(platform::AssetReader& reader) {
    reader.Reference("SaveEvent", _saveEvent, true);
    // An absent or null field leaves the default record as it was; one that cannot be converted is
    // reported through the reader, and loading goes on.
    if (const auto* defaults = reader.Field("staticData"); defaults && !defaults->is_null()) {
        try {
            defaults->get_to(_staticData);
        } catch (const std::exception& error) {
            reader.Error("staticData", error.what());
        }
    }
    // The authored defaults are in force until a file is read.
    ResetData();
}

std::string SettingsSO::Serialize() const {
    return platform::json::ToJson(RuntimeData());
}

void SettingsSO::Deserialize(const std::string& jsonData) {
    // Parsed into a separate record that is swapped in last, so text that makes the parser throw
    // leaves the live settings untouched.
    auto loaded = std::make_unique<GameSettings>(platform::json::FromJson<GameSettings>(jsonData));
    MoveToProtectedStorage(TOKEN_NAME, loaded->TWITTER_USER_TOKEN);
    MoveToProtectedStorage(TOKEN_SECRET_NAME, loaded->TWITTER_USER_TOKEN_SECRET);
    _runtimeData = std::move(loaded);
}

void SettingsSO::Register() {
    if (_saveEvent) _saveEvent->RegisterListener(*this);
}

void SettingsSO::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

void SettingsSO::ResetData() {
    _runtimeData = std::make_unique<GameSettings>(_staticData);
}

void SettingsSO::SetUser(const std::string& userId, const std::string& screenName) {
    auto& settings = RuntimeData();
    settings.TWITTER_USER_ID = userId;
    settings.TWITTER_USER_SCREEN_NAME = screenName;
    // With a user id given, only the id and name change; the tokens stay as they are.
    if (!userId.empty()) return;
    CredentialStore::Set(TOKEN_NAME, "");
    CredentialStore::Set(TOKEN_SECRET_NAME, "");
    // The record can still hold a token that the protected storage refused earlier, so clearing
    // the storage alone would not be enough.
    settings.TWITTER_USER_TOKEN.clear();
    settings.TWITTER_USER_TOKEN_SECRET.clear();
}

void SettingsSO::SaveSettings(std::function<void()> done) {
    auto* store = StorageDataManager::TheInstance();
    if (!store) return;
    store->Save(StorageDataManager::SETTINGS_FILENAME, std::move(done), nullptr, true, false);
}

} // namespace quelvar
