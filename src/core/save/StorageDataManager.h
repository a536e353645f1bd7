#pragma once

#include "core/save/ConsoleUser.h"
#include "core/save/SaveFileCipher.h"
#include "core/save/SaveStoreSettings.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quelvar {

class SaveEvent;

// How one load went, for callers that must know before they go on.
struct LoadOutcome {
    std::filesystem::path Path;
    bool Found = false;
    // Nothing was handed out: the file could not be read or its text does not split.
    bool Unusable = false;
    // The first thing that went wrong, the file's or a record's; empty when it read whole.
    std::string Fault;
    // Where the file was kept when it had to leave its name.
    std::filesystem::path Backup;
};

// The process's save store: turns the text of a save event into a file in the
// writable data folder and back. Every operation finishes, callbacks included,
// before it returns; the "Async" names and the cloud flag mean nothing. Each
// callback runs at most once per call, and one that throws is logged and stops there.
class StorageDataManager : public platform::Component {
public:
    using Callback = std::function<void()>;
    using ExistsCallback = std::function<void(ESaveFileExists)>;
    using BytesCallback = std::function<void(const std::string&)>;
    using OutcomeCallback = std::function<void(const LoadOutcome&)>;

    static constexpr const char* SETTINGS_FILENAME = "settings";
    static constexpr const char* STATS_FILENAME = "GlobalGameData";
    static constexpr const char* SURVIVAL_FILENAME = "survivalGameplay";

    // The first store created; none until then and once it is destroyed.
    static StorageDataManager* TheInstance() { return _theInstance.Get(); }

    // The first event of the list with the tag, or none.
    SaveEvent* FindSaveEvent(std::string_view tag) const;
    // Set up by the scene that makes the store, before its first call.
    const std::vector<SaveEvent*>& SaveEventList() const { return _saveEventList; }
    void SetSaveEventList(std::vector<SaveEvent*> events) { _saveEventList = std::move(events); }
    void SetDeleteBrokenSaves(bool deleteBrokenSaves) { _deleteBrokenSaves = deleteBrokenSaves; }
    // Without this the store reads the shipped settings file at its first encryption.
    void SetEncryptionSettings(SaveStoreSettings settings);

    bool Initialized() const { return _initialized; }
    // The type is named in full here: the property shares its name.
    const std::optional<quelvar::ConsoleUser>& ConsoleUser() const { return _consoleUser; }

    // Opens the store (clearing the temporary files of writes killed midway),
    // then loads "settings" and "GlobalGameData", then calls completion.
    void Initialize(quelvar::ConsoleUser user, Callback completion);

    void Save(const std::string& fileName, Callback success, Callback failed, bool cloud, bool force);
    void Save(const std::string& fileName, const std::string& saveEventTag, Callback success, Callback failed,
              bool cloud, bool force);
    void Load(const std::string& fileName, Callback completion, bool cloud, bool force);
    void Load(const std::string& fileName, const std::string& saveEventTag, Callback completion, bool cloud,
              bool force);
    // A load that always answers, also when the store is closed.
    void LoadChecked(const std::string& fileName, OutcomeCallback completion);
    // Moves the file to a backup name at once; when it cannot be, nothing
    // writes that name for the rest of the process. The backup, or none.
    std::optional<std::filesystem::path> SetAside(const std::string& fileName);
    void ExistsAsync(const std::string& fileName, ExistsCallback callback, bool cloud, bool force);
    void WriteToFileAsync(std::string_view bytes, const std::string& fileName, Callback success,
                          Callback failed, bool cloud, bool force);
    void LoadFromFileAsync(const std::string& fileName, BytesCallback callback, bool cloud, bool force);
    void DeleteAsync(const std::string& fileName, Callback completion);
    void DeleteBrokenSave(const std::string& fileName);
    void CheckSurvivalSaveStatus();

    std::string Encrypt(std::string_view text);
    std::string Encrypt(const SaveText& text);
    std::string Decrypt(std::string_view text);

    // Data folder + "//" + file name, without extension.
    static std::filesystem::path PathOf(const std::string& fileName);

protected:
    void Awake() override;

private:
    // Logs "Storage data not initialized" and answers false when the store is closed.
    bool IsOpen(bool force) const;
    // The file text of the event with the tag; none (after an error) when there
    // is no such event or a member could not write its record.
    std::optional<std::string> CollectFileText(const std::string& tag);
    LoadOutcome LoadFile(const std::string& fileName, const std::string& tag);
    // A file that cannot be used is set aside before anything writes its name.
    void MarkUnusable(const std::string& fileName, const std::string& cause, LoadOutcome& outcome);
    // Keeps what the file on disk holds and the game could not read before a write replaces it.
    bool PrepareToReplace(const std::string& fileName, SaveEvent* event);
    void Write(std::string_view bytes, const std::string& fileName, SaveEvent* event, const Callback& success,
               const Callback& failed);
    const SaveFileCipher& Cipher();

    static inline platform::Weak<StorageDataManager> _theInstance;

    std::vector<SaveEvent*> _saveEventList;
    bool _deleteBrokenSaves = false;
    bool _initialized = false;
    // While the start-up files load: what cannot be used is set aside at once and told.
    bool _startingUp = false;
    std::unordered_set<std::string> _unusableFiles;
    std::unordered_set<std::string> _unwritableFiles;
    std::optional<quelvar::ConsoleUser> _consoleUser;
    std::optional<SaveStoreSettings> _settings;
    std::optional<SaveFileCipher> _cipher;
};

} // namespace quelvar
