#pragma once

#include "core/save/ISaveable.h"
#include "core/save/JSONUtilities.h"
#include "platform/assets/DataAsset.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quelvar {

class ObjectsReferenceList;

// What a save event is authored with; also how tests make one in code.
struct SaveEventSettings {
    std::string DataTag;
    bool UseEncryption = true;
    bool AddSaveFileVersion = true;
    int SaveVersion = 1;
    ObjectsReferenceList* ReferenceList = nullptr;
};

// One save file: its members by ID, the text built from their records, and
// the records of the last file read, kept for members that register later.
class SaveEvent : public platform::DataAsset {
public:
    static constexpr std::string_view SAVE_FILE_VERSION = "SAVE_VERSION";
    // The version members see until a file with a version record is read.
    static constexpr int UNREAD_SAVE_VERSION = 4;

    SaveEvent() = default;
    explicit SaveEvent(SaveEventSettings settings);

    void Load(platform::AssetReader& reader) override;

    const std::string& DataTag() const { return _settings.DataTag; }
    bool UseEncryption() const { return _settings.UseEncryption; }
    // The version read from the last loaded file, not the one written.
    int SaveVersion() const { return _actualSaveVersion; }

    // Resets the member, adds it under its ID and, after a load, hands it its record.
    void RegisterListener(ISaveable& observer);
    void UnregisterListener(const ISaveable& observer);

    // The file's text in pieces, valid until the next collect or a member's next change.
    const SaveText& CollectText() const;
    // The same joined, valid until the next collect: every night's text is written into the
    // room the last one left, so a save that grows with the run takes no fresh memory.
    const std::string& CollectData() const;
    // Splits a loaded text and builds the reference table; throws
    // SaveTextException and leaves everything as it was when the text does not split.
    void SetLoadedData(std::string_view jsonData);
    // Hands the loaded records to their members in file order. A record that
    // its member cannot read is logged and skipped; returns false when any was.
    // A field that cannot be read keeps its value and the rest of its record is read.
    bool SendData();
    // True when the last file handed out held a record under the ID that its
    // member read to the end with every field.
    bool RecordReadWhole(const std::string& id) const;
    // What the last load could not keep: records and fields not read, entries
    // skipped. Late members add theirs when they register.
    const std::vector<std::string>& LoadFaults() const { return _loadFaults; }
    // The last file read came from a newer game than this one.
    bool NewerVersionRead() const { return _versionRead && _actualSaveVersion > _settings.SaveVersion; }
    // Writing now would lose something the file on disk still holds.
    bool WriteWouldLoseData() const { return _saveLoaded && (!_loadFaults.empty() || NewerVersionRead()); }
    // The file on disk has been kept elsewhere; later writes lose nothing more.
    void ForgetLoadFaults() {
        _loadFaults.clear();
        _versionRead = false;
    }
    // For record readers: an entry naming content this game does not know is
    // warned and left out; the file it came from is kept before the next write.
    static void SkipUnknownEntry(std::string_view id);
    // Both throw EngineException without a reference list. For an identifier
    // the table lacks, Get throws and Find answers none: content can change
    // between versions, so records that may outlive it read with Find.
    platform::DataAsset* GetReferenceObjectByID(const std::string& id) const;
    platform::DataAsset* FindReferenceObjectByID(const std::string& id) const;
    void FinishLoad();
    // A new game for this file: later registrations get no record, members reset.
    void ResetGame();

private:
    struct Member {
        std::string Id;
        ISaveable* Saveable;
        // Set when the member is Trackable, so that one destroyed without
        // unregistering is dropped instead of called.
        std::weak_ptr<const void> Token;
        bool Tracked;

        bool IsGone() const { return Tracked && Token.expired(); }
    };

    void DropGoneMembers() const;
    Member* FindMember(std::string_view id);
    // Runs one record's reader; logs and returns false when it throws.
    bool TryRead(const std::string& id, const std::function<void()>& read);
    bool HandRecord(ISaveable& member, const std::string& id, const std::string& record);
    bool ReadVersion(const std::string& record);
    ObjectsReferenceList& ReferenceList(const std::string& id) const;

    void StartLoadReport();

    SaveEventSettings _settings;
    int _actualSaveVersion = UNREAD_SAVE_VERSION;
    bool _versionRead = false;
    std::vector<std::string> _loadFaults;
    std::unordered_set<std::string> _readWhole;
    bool _saveLoaded = false;
    mutable std::vector<Member> _observators;
    mutable SaveText _collectedText;
    mutable std::string _collected;
    SaveRecords _loadedData;
};

} // namespace quelvar
