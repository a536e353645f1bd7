#include "core/save/StorageDataManager.h"

#include "core/save/SaveEvent.h"
#include "platform/errors/EngineException.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <exception>

namespace quelvar {

namespace files = platform::files;
using platform::Log;

namespace {

// Runs a callback when there is one. An error it raises is logged and goes no
// further, so that no guard around it runs another callback for the same call.
template <typename Function, typename... Args> void Invoke(const Function& callback, Args&&... args) {
    if (!callback) return;
    try {
        callback(std::forward<Args>(args)...);
    } catch (...) {
        Log::Error("Save store callback failed: " + platform::MessageOf(std::current_exception()));
    }
}

} // namespace

void StorageDataManager::Awake() {
    if (!_theInstance) {
        _theInstance = this;
        Object().MarkPersistent();
        return;
    }
    Log::Error("Other StorageDataManager on scene");
    platform::Destroy(*this);
}

void StorageDataManager::SetEncryptionSettings(SaveStoreSettings settings) {
    _settings = std::move(settings);
    _cipher.reset();
}

const SaveFileCipher& StorageDataManager::Cipher() {
    if (!_cipher) {
        if (!_settings) _settings = SaveStoreSettings::ReadDefault().value_or(SaveStoreSettings{});
        _cipher.emplace(*_settings);
    }
    return *_cipher;
}

std::string StorageDataManager::Encrypt(std::string_view text) {
    return Cipher().Encrypt(text);
}

std::string StorageDataManager::Decrypt(std::string_view text) {
    return Cipher().Decrypt(text);
}

std::filesystem::path StorageDataManager::PathOf(const std::string& fileName) {
    return files::WritableDataFolder().string() + "//" + fileName;
}

bool StorageDataManager::IsOpen(bool force) const {
    if (_initialized || force) return true;
    Log::Error("Storage data not initialized");
    return false;
}

SaveEvent* StorageDataManager::FindEvent(std::string_view tag) const {
    const auto found = std::ranges::find_if(
        _saveEventList, [tag](const SaveEvent* event) { return event && event->DataTag() == tag; });
    return found == _saveEventList.end() ? nullptr : *found;
}

void StorageDataManager::Initialize(quelvar::ConsoleUser user, Callback completion) {
    _consoleUser = std::move(user);
    _initialized = true;
    files::RemoveStaleTemporaryFiles(files::WritableDataFolder());
    Log::Info("Storage data initialized with user id={0}", _consoleUser->ConsolePlayerId);
    Load(
        SETTINGS_FILENAME, [this, completion] { Load(STATS_FILENAME, completion, false, false); }, false,
        false);
}

void StorageDataManager::Save(const std::string& fileName, Callback success, Callback failed, bool cloud,
                              bool force) {
    Save(fileName, fileName, std::move(success), std::move(failed), cloud, force);
}

void StorageDataManager::Save(const std::string& fileName, const std::string& saveEventTag, Callback success,
                              Callback failed, bool cloud, bool force) {
    const auto text = CollectFileText(saveEventTag);
    if (!IsOpen(force)) return;
    if (!text) {
        Invoke(failed);
        return;
    }
    WriteToFileAsync(*text, fileName, std::move(success), std::move(failed), cloud, force);
}

std::optional<std::string> StorageDataManager::CollectFileText(const std::string& tag) {
    auto* event = FindEvent(tag);
    if (!event) {
        Log::Error("Unable to find SaveEventList with name=" + tag);
        return std::nullopt;
    }
    try {
        auto text = event->CollectData();
        return event->UseEncryption() ? Encrypt(text) : text;
    } catch (...) {
        Log::Error("Unable to collect save data of " + tag + ": " +
                   platform::MessageOf(std::current_exception()));
        return std::nullopt;
    }
}

void StorageDataManager::WriteToFileAsync(std::string_view bytes, const std::string& fileName,
                                          Callback success, Callback failed, bool /*cloud*/, bool force) {
    if (!IsOpen(force)) return;
    // The write-replace logs its own error with the file and the cause.
    if (files::WriteFileReplacing(PathOf(fileName), bytes)) {
        Invoke(success);
    } else {
        Invoke(failed);
    }
}

void StorageDataManager::Load(const std::string& fileName, Callback completion, bool cloud, bool force) {
    Load(fileName, fileName, std::move(completion), cloud, force);
}

void StorageDataManager::Load(const std::string& fileName, const std::string& saveEventTag,
                              Callback completion, bool cloud, bool force) {
    ExistsAsync(
        fileName,
        [&](ESaveFileExists exists) {
            if (exists == ESaveFileExists::NotExists) {
                Invoke(completion);
                return;
            }
            LoadFromFileAsync(
                fileName,
                [&](const std::string& bytes) {
                    if (!bytes.empty() && !HandToEvent(fileName, saveEventTag, bytes) && _deleteBrokenSaves)
                        DeleteBrokenSave(fileName);
                    Invoke(completion);
                },
                cloud, force);
        },
        cloud, force);
}

bool StorageDataManager::HandToEvent(const std::string& fileName, const std::string& tag,
                                     const std::string& bytes) {
    auto* event = FindEvent(tag);
    if (!event) return true;
    try {
        event->SetLoadedData(event->UseEncryption() ? Cipher().Decrypt(bytes, PathOf(fileName).string())
                                                    : bytes);
        return event->SendData();
    } catch (...) {
        // A text that does not split: the file is broken, and nothing is said.
        return false;
    }
}

void StorageDataManager::ExistsAsync(const std::string& fileName, ExistsCallback callback, bool /*cloud*/,
                                     bool force) {
    if (!IsOpen(force)) return;
    Invoke(callback, files::Exists(PathOf(fileName)) ? ESaveFileExists::Exists : ESaveFileExists::NotExists);
}

void StorageDataManager::LoadFromFileAsync(const std::string& fileName, BytesCallback callback,
                                           bool /*cloud*/, bool force) {
    if (!IsOpen(force)) return;
    const auto path = PathOf(fileName);
    std::string error;
    auto bytes = files::ReadFile(path, error);
    if (!bytes) Log::Error("Can't read " + path.string() + ": " + error);
    Invoke(callback, bytes.value_or(std::string()));
}

void StorageDataManager::DeleteAsync(const std::string& fileName, Callback completion) {
    if (!IsOpen(false)) return;
    const auto path = PathOf(fileName);
    if (!files::Delete(path)) {
        Log::Error("Can't delete " + path.string());
        return;
    }
    Invoke(completion);
}

void StorageDataManager::DeleteBrokenSave(const std::string& fileName) {
    DeleteAsync(fileName, [fileName] { Log::Info("Deleted broken save " + fileName); });
}

void StorageDataManager::CheckSurvivalSaveStatus() {
    Load(
        SURVIVAL_FILENAME, [] { Log::Info("Checked survival save status"); }, false, false);
}

} // namespace quelvar
