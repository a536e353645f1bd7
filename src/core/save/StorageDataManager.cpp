/*
 * Moves the text of save events to and from files, and keeps what a write would otherwise destroy.
 * Saving collects the event's text, then Write asks PrepareToReplace before it replaces the file;
 * loading goes through LoadFile, which hands the text to the event and calls MarkUnusable when
 * that fails. The two paths meet in _unusableFiles, whose files are moved aside before the next
 * write to their name, and _unwritableFiles, whose names are refused. Initialize opens the store;
 * until then, operations that check IsOpen stop unless they pass force.
 */
#include "core/save/StorageDataManager.h"

#include "core/save/SaveEvent.h"
#include "core/save/SaveNotices.h"
#include "platform/errors/EngineException.h"
#include "platform/files/Backups.h"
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

// The instance is held weakly, so a later store can take its place once the first is gone. While
// the first lives, a second one destroys itself here.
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
    // The old cipher holds a key derived from the old settings; dropping it makes the next use
    // derive a new one.
    _cipher.reset();
}

const SaveFileCipher& StorageDataManager::Cipher() {
    if (!_cipher) {
        // Settings that can't be read are replaced by empty ones and stored, so the shipped file
        // is tried at most once.
        if (!_settings) _settings = SaveStoreSettings::ReadDefault().value_or(SaveStoreSettings{});
        _cipher.emplace(*_settings);
    }
    return *_cipher;
}

std::string StorageDataManager::Encrypt(std::string_view text) {
    return Cipher().Encrypt(text);
}

std::string StorageDataManager::Encrypt(const SaveText& text) {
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

SaveEvent* StorageDataManager::FindSaveEvent(std::string_view tag) const {
    // The list may hold null entries, which are passed over.
    const auto found = std::ranges::find_if(
        _saveEventList, [tag](const SaveEvent* event) { return event && event->DataTag() == tag; });
    return found == _saveEventList.end() ? nullptr : *found;
}

void StorageDataManager::Initialize(quelvar::ConsoleUser user, Callback completion) {
    _consoleUser = std::move(user);
    _initialized = true;
    files::RemoveStaleTemporaryFiles(files::WritableDataFolder());
    Log::Info("Storage data initialized with user id={0}", _consoleUser->ConsolePlayerId);
    _startingUp = true;
    LoadFile(SETTINGS_FILENAME, SETTINGS_FILENAME);
    LoadFile(STATS_FILENAME, STATS_FILENAME);
    // Cleared before completion runs, or a load started by that callback would be treated as a
    // start-up load and its broken file moved at once.
    _startingUp = false;
    Invoke(completion);
}

void StorageDataManager::Save(const std::string& fileName, Callback success, Callback failed, bool cloud,
                              bool force) {
    Save(fileName, fileName, std::move(success), std::move(failed), cloud, force);
}

void StorageDataManager::Save(const std::string& fileName, const std::string& saveEventTag, Callback success,
                              Callback failed, bool /*cloud*/, bool force) {
    // The text is collected before the store is checked, so collection errors are logged even when
    // it is closed. In that case neither callback runs.
    const auto text = CollectFileText(saveEventTag);
    if (!IsOpen(force)) return;
    if (!text) {
        Invoke(failed);
        return;
    }
    Write(*text, fileName, FindSaveEvent(saveEventTag), success, failed);
}

std::optional<std::string> StorageDataManager::CollectFileText(const std::string& tag) {
    auto* event = FindSaveEvent(tag);
    if (!event) {
        Log::Error("Unable to find SaveEventList with name=" + tag);
        return std::nullopt;
    }
    // An exception from collecting or encrypting ends in no text, and Save then calls failed
    // without touching the file on disk.
    try {
        const auto& text = event->CollectText();
        return event->UseEncryption() ? Encrypt(text) : text.Joined();
    } catch (...) {
        Log::Error("Unable to collect save data of " + tag + ": " +
                   platform::MessageOf(std::current_exception()));
        return std::nullopt;
    }
}

void StorageDataManager::WriteToFileAsync(std::string_view bytes, const std::string& fileName,
                                          Callback success, Callback failed, bool /*cloud*/, bool force) {
    if (!IsOpen(force)) return;
    // The file name doubles as the event tag, so ready-made bytes written over an event's file
    // pass the same check for data that would be lost.
    Write(bytes, fileName, FindSaveEvent(fileName), success, failed);
}

// The && fixes the order: when PrepareToReplace refuses, nothing is written and failed runs.
void StorageDataManager::Write(std::string_view bytes, const std::string& fileName, SaveEvent* event,
                               const Callback& success, const Callback& failed) {
    // The write-replace logs its own error with the file and the cause.
    if (PrepareToReplace(fileName, event) && files::WriteFileReplacing(PathOf(fileName), bytes)) {
        Invoke(success);
    } else {
        Invoke(failed);
    }
}

bool StorageDataManager::PrepareToReplace(const std::string& fileName, SaveEvent* event) {
    const auto path = PathOf(fileName).string();
    // This comes before the _unwritableFiles test because a move that fails adds the name there,
    // and this very write must then be refused.
    if (_unusableFiles.contains(fileName)) SetAside(fileName);
    if (_unwritableFiles.contains(fileName)) {
        Log::Error("Can't write {0}: the file there could not be kept aside", path);
        return false;
    }
    // A file the event could not fully read is copied rather than moved, so its name still holds
    // the old save until the write replaces it.
    if (!event || !event->WriteWouldLoseData() || !files::Exists(PathOf(fileName))) return true;
    std::string error;
    const auto backup = files::KeepBackup(PathOf(fileName), files::BackupMode::Copy, error);
    if (!backup) {
        Log::Error("Can't write {0}: keeping a copy of what it holds failed: {1}", path, error);
        return false;
    }
    Log::Warning("Kept {0} as {1}: the game could not read all of it", path, backup->string());
    // Done only once the copy exists; a failed backup returns above and leaves the event's faults
    // as they were.
    event->ForgetLoadFaults();
    return true;
}

std::optional<std::filesystem::path> StorageDataManager::SetAside(const std::string& fileName) {
    const auto path = PathOf(fileName);
    // The mark goes whatever happens next: a missing or moved file leaves nothing to protect, and
    // when the move fails _unwritableFiles takes over.
    _unusableFiles.erase(fileName);
    if (!files::Exists(path)) return std::nullopt;
    std::string error;
    auto backup = files::KeepBackup(path, files::BackupMode::Move, error);
    if (!backup) {
        Log::Error("Can't keep {0} aside, so nothing will write over it: {1}", path.string(), error);
        _unwritableFiles.insert(fileName);
        return std::nullopt;
    }
    Log::Info("Kept {0} as {1}", path.string(), backup->string());
    return backup;
}

void StorageDataManager::Load(const std::string& fileName, Callback completion, bool cloud, bool force) {
    Load(fileName, fileName, std::move(completion), cloud, force);
}

void StorageDataManager::Load(const std::string& fileName, const std::string& saveEventTag,
                              Callback completion, bool /*cloud*/, bool force) {
    if (!IsOpen(force)) return;
    LoadFile(fileName, saveEventTag);
    Invoke(completion);
}

void StorageDataManager::LoadChecked(const std::string& fileName, OutcomeCallback completion) {
    if (!IsOpen(false)) {
        // This outcome says Unusable but leaves _unusableFiles alone: the file was not looked at,
        // so nothing moves it aside later on this account.
        LoadOutcome closed;
        closed.Path = PathOf(fileName);
        closed.Unusable = true;
        closed.Fault = "Storage data not initialized";
        Invoke(completion, closed);
        return;
    }
    Invoke(completion, LoadFile(fileName, fileName));
}

LoadOutcome StorageDataManager::LoadFile(const std::string& fileName, const std::string& tag) {
    LoadOutcome outcome;
    outcome.Path = PathOf(fileName);
    // A missing file is no fault: Found stays false and Fault stays empty.
    if (!files::Exists(outcome.Path)) return outcome;
    outcome.Found = true;
    std::string error;
    const auto bytes = files::ReadFile(outcome.Path, error);
    if (!bytes) {
        Log::Error("Can't read " + outcome.Path.string() + ": " + error);
        MarkUnusable(fileName, error, outcome);
        return outcome;
    }
    auto* event = FindSaveEvent(tag);
    // An empty file, or one whose tag matches no event, counts as found without a fault, and
    // nothing is handed out.
    if (bytes->empty() || !event) return outcome;
    try {
        // Decrypt answers undecipherable text with a warning and the text itself, so such a file
        // is marked unusable only if SetLoadedData throws on it.
        event->SetLoadedData(event->UseEncryption() ? Cipher().Decrypt(*bytes, outcome.Path.string())
                                                    : *bytes);
    } catch (...) {
        const auto cause = platform::MessageOf(std::current_exception());
        Log::Error("Can't load {0}: {1}", outcome.Path.string(), cause);
        MarkUnusable(fileName, cause, outcome);
        return outcome;
    }
    // SendData must run before its result and the faults are looked at. Faults found here do not
    // make the file unusable; PrepareToReplace asks the event again before the next write.
    if (!event->SendData() && !event->LoadFaults().empty()) outcome.Fault = event->LoadFaults().front();
    if (event->NewerVersionRead()) {
        Log::Warning("{0} comes from a newer version of the game; it is kept before the next save",
                     outcome.Path.string());
        if (outcome.Fault.empty()) outcome.Fault = "written by a newer version of the game";
    }
    return outcome;
}

void StorageDataManager::MarkUnusable(const std::string& fileName, const std::string& cause,
                                      LoadOutcome& outcome) {
    outcome.Unusable = true;
    outcome.Fault = cause;
    // Outside start-up, and without _deleteBrokenSaves, the file keeps its name until a write
    // needs it, and outcome.Backup stays empty. Otherwise it is moved right away.
    if (!_deleteBrokenSaves && !_startingUp) {
        _unusableFiles.insert(fileName);
        return;
    }
    if (auto backup = SetAside(fileName)) outcome.Backup = *backup;
    if (_deleteBrokenSaves)
        Log::Info("Deleted broken save {0} (kept as {1})", fileName, outcome.Backup.string());
    // Posted after SetAside so that the notice can name the backup; the name is empty when the
    // move failed.
    if (_startingUp) SaveNotices::Post({outcome.Path.string(), cause, outcome.Backup.string()});
}

void StorageDataManager::ExistsAsync(const std::string& fileName, ExistsCallback callback, bool /*cloud*/,
                                     bool force) {
    if (!IsOpen(force)) return;
    Invoke(callback, files::Exists(PathOf(fileName)) ? ESaveFileExists::Exists : ESaveFileExists::NotExists);
}

// Hands out the bytes as they lie in the file, without decrypting them. A failed read reaches the
// callback as an empty string, just as an empty file does.
void StorageDataManager::LoadFromFileAsync(const std::string& fileName, BytesCallback callback,
                                           bool /*cloud*/, bool force) {
    if (!IsOpen(force)) return;
    const auto path = PathOf(fileName);
    std::string error;
    auto bytes = files::ReadFile(path, error);
    if (!bytes) Log::Error("Can't read " + path.string() + ": " + error);
    Invoke(callback, bytes.value_or(std::string()));
}

// When the delete fails, the error is logged and completion does not run. A mark in _unusableFiles
// survives a delete; the next write then finds no file to move and clears it.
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

// Loads the survival file into the event of the same tag. On an open store the message follows
// whether or not the file was found or usable, as Load passes no outcome on.
void StorageDataManager::CheckSurvivalSaveStatus() {
    Load(
        SURVIVAL_FILENAME, [] { Log::Info("Checked survival save status"); }, false, false);
}

} // namespace quelvar
