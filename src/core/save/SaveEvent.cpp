/*
 * Gathers registered members into one save text and spreads a loaded text back over them. A load
 * runs in order: SetLoadedData splits the text, SendData hands out the records, FinishLoad
 * releases the reference table. The split records are kept, so a member that registers after
 * SendData gets its record at that moment. Member records and the version record alike are read
 * through TryRead, which turns exceptions and field errors into load faults, so one bad record
 * does not stop the rest.
 */
#include "core/save/SaveEvent.h"

#include "core/save/ObjectsReferenceList.h"
#include "platform/assets/AssetReader.h"
#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <functional>

namespace quelvar {

using platform::Log;

SaveEvent::SaveEvent(SaveEventSettings settings) : _settings(std::move(settings)) {}

void SaveEvent::Load(platform::AssetReader& reader) {
    _settings.DataTag = reader.Required<std::string>("_dataTag");
    _settings.UseEncryption = reader.Optional<bool>("_useEncryption", true);
    _settings.AddSaveFileVersion = reader.Optional<bool>("_addSaveFileVersion", true);
    _settings.SaveVersion = reader.Optional<int>("_saveVersion", 1);
    reader.Reference("_objectsReferenceList", _settings.ReferenceList);
}

// Const because collecting needs it too. Only tracked members can be found gone; any other must
// unregister before it is destroyed, or its pointer dangles.
void SaveEvent::DropGoneMembers() const {
    std::erase_if(_observators, [](const Member& member) { return member.IsGone(); });
}

SaveEvent::Member* SaveEvent::FindMember(std::string_view id) {
    const auto found = std::ranges::find(_observators, id, &Member::Id);
    return found == _observators.end() ? nullptr : &*found;
}

void SaveEvent::RegisterListener(ISaveable& observer) {
    DropGoneMembers();
    // The reset comes before the ID check and the record, so a member without a record starts from
    // its initial state, and a refused duplicate is reset as well.
    observer.ResetData();
    auto id = observer.ID();
    if (FindMember(id)) {
        Log::Error("There is an object with this ID: " + id);
        return;
    }
    const auto* trackable = dynamic_cast<const platform::Trackable*>(&observer);
    _observators.push_back({id, &observer,
                            trackable ? trackable->LifetimeToken() : std::weak_ptr<const void>{},
                            trackable != nullptr});
    // Before SendData has run there is nothing to hand over here; SendData will reach this member
    // itself.
    if (!_saveLoaded) return;
    if (const auto* record = _loadedData.Find(id)) HandRecord(observer, id, *record);
}

// By object: a refused second member with the same ID must not take the live one's place with it.
void SaveEvent::UnregisterListener(const ISaveable& observer) {
    std::erase_if(_observators, [&observer](const Member& member) { return member.Saveable == &observer; });
}

const std::string& SaveEvent::CollectData() const {
    CollectText().JoinInto(_collected);
    return _collected;
}

const SaveText& SaveEvent::CollectText() const {
    DropGoneMembers();
    auto& text = _collectedText;
    text.Clear();
    // A member A whose state is {"x":1}, saved with version 1, gives
    // {A:{"x":1},SAVE_VERSION:{"Version":1}}. Keys stay unquoted because SplitJSON takes them as
    // written.
    text += '{';
    for (const auto& member : _observators) {
        text += member.Id;
        text += ':';
        member.Saveable->AppendSerialized(text);
        text += ',';
    }
    if (_settings.AddSaveFileVersion) {
        text += SAVE_FILE_VERSION;
        text += ":{\"Version\":" + std::to_string(_settings.SaveVersion) + "},";
    }
    // The last comma, or none when nothing was written.
    if (text.Size() > 1) text.DropLast();
    text += '}';
    return text;
}

void SaveEvent::SetLoadedData(std::string_view jsonData) {
    _loadedData = JSONUtilities::SplitJSON(jsonData);
    if (_settings.ReferenceList) _settings.ReferenceList->Build();
}

namespace {

// The event whose record is being read on this thread, for SkipUnknownEntry.
thread_local std::vector<std::string>* readingFaults = nullptr;

} // namespace

void SaveEvent::SkipUnknownEntry(std::string_view id) {
    Log::Warning("There is no {0} in dictionary", id);
    if (readingFaults) readingFaults->push_back("skipped the unknown " + std::string(id));
}

void SaveEvent::StartLoadReport() {
    _loadFaults.clear();
    _readWhole.clear();
    _versionRead = false;
}

bool SaveEvent::RecordReadWhole(const std::string& id) const {
    return _saveLoaded && _readWhole.contains(id);
}

bool SaveEvent::SendData() {
    DropGoneMembers();
    // Set before the loop, so that a member registering while another one reads is given its
    // record at once.
    _saveLoaded = true;
    StartLoadReport();
    bool allRead = true;
    // The version record comes last, so members read with the version of the
    // file loaded before this one.
    for (const auto& [key, record] : _loadedData) {
        if (key == SAVE_FILE_VERSION) {
            // The read stands left of && so that an earlier failure cannot short-circuit it; the
            // same holds for members below. A key with no member is not a failure, and its record
            // waits for a later registration.
            allRead = ReadVersion(record) && allRead;
        } else if (auto* member = FindMember(key)) {
            allRead = HandRecord(*member->Saveable, key, record) && allRead;
        }
    }
    return allRead;
}

bool SaveEvent::TryRead(const std::string& id, const std::function<void()>& read) {
    const auto fault = [&](const std::string& cause) {
        Log::Error("Save record {0} of {1} could not be read: {2}", id, _settings.DataTag, cause);
        _loadFaults.push_back("record " + id + ": " + cause);
    };
    // Reads can nest: a member's Deserialize may register another member, perhaps with another
    // event, whose record is then read inside this call. Restoring the outer list sends later
    // skips to the right event.
    auto* outerFaults = readingFaults;
    readingFaults = &_loadFaults;
    bool whole = false;
    try {
        platform::json::FieldErrorScope fields;
        read();
        for (const auto& error : fields.Errors())
            fault(error);
        // Entries left out by SkipUnknownEntry do not count here: such a record is read whole, yet
        // its load fault still makes WriteWouldLoseData true.
        whole = fields.Errors().empty();
    } catch (const std::exception& error) {
        fault(error.what());
    } catch (...) {
        fault("unknown error");
    }
    readingFaults = outerFaults;
    if (whole) _readWhole.insert(id);
    return whole;
}

bool SaveEvent::HandRecord(ISaveable& member, const std::string& id, const std::string& record) {
    return TryRead(id, [&] { member.Deserialize(record); });
}

bool SaveEvent::ReadVersion(const std::string& record) {
    return TryRead(std::string(SAVE_FILE_VERSION), [&] {
        int version = 0;
        platform::json::ReadField(platform::json::Parse(record), "Version", version);
        // A version that cannot be read leaves the one before it.
        if (!platform::json::FieldErrorScope::Current()->Errors().empty()) return;
        _actualSaveVersion = version;
        _versionRead = true;
    });
}

ObjectsReferenceList& SaveEvent::ReferenceList(const std::string& id) const {
    if (!_settings.ReferenceList)
        throw platform::EngineException("Save event " + _settings.DataTag +
                                        " has no reference list to resolve " + id);
    return *_settings.ReferenceList;
}

platform::DataAsset* SaveEvent::GetReferenceObjectByID(const std::string& id) const {
    return ReferenceList(id).GetReferenceObjectByGUID(id);
}

platform::DataAsset* SaveEvent::FindReferenceObjectByID(const std::string& id) const {
    return ReferenceList(id).FindReferenceObjectByGUID(id);
}

// Call it after SendData, since records may look up identifiers while they are read.
void SaveEvent::FinishLoad() {
    if (_settings.ReferenceList) _settings.ReferenceList->Destroy();
}

void SaveEvent::ResetGame() {
    DropGoneMembers();
    // Cleared first, so that a member registered during a reset is not handed a record from the
    // old file.
    _saveLoaded = false;
    // By index: a member's reset may register another one.
    for (size_t i = 0; i < _observators.size(); ++i)
        _observators[i].Saveable->ResetData();
}

} // namespace quelvar
