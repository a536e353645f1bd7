/*
 * Remembers which mission is current, saves that choice by GUID, and adds up medals over the
 * mission lists. Enabling the asset selects the survival mission and then registers with the save
 * event, through which a saved choice can replace it. The medal tables are recomputed from the
 * missions on each call, so callers that ask often should cache them.
 */
#include "outcomes/missions/MissionManagerData.h"

#include "core/base/GuidPrefixes.h"
#include "core/save/SaveEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"

namespace quelvar {

namespace {

struct CurrentMissionRecord {
    std::string Value;

    QUELVAR_JSON_RECORD(CurrentMissionRecord, Value)
};

} // namespace

void MissionManagerData::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent);
    reader.ReferenceList("_missionsLists", _missionsLists);
    reader.Reference("_survivalMission", _survivalMission);
}

void MissionManagerData::OnEnable() {
    // The default is set before registering; set afterwards, it would overwrite a mission restored
    // during registration.
    _currentMission = _survivalMission;
    Register();
}

std::string MissionManagerData::GuidPrefix() const {
    return std::string(GuidPrefixes::MISSION_MANAGER_DATA);
}

// Flattens the lists in their authored order and skips null lists and missions, so callers can use
// the pointers unchecked. Duplicates stay: a mission in two lists appears twice and its medals are
// counted twice.
std::vector<Mission*> MissionManagerData::GetAllMissions() const {
    std::vector<Mission*> missions;
    for (const auto* list : _missionsLists) {
        if (!list) continue;
        for (auto* mission : list->Missions()) {
            if (mission) missions.push_back(mission);
        }
    }
    return missions;
}

MedalTable MissionManagerData::GetMedalsStats() const {
    MedalTable stats;
    for (const auto* mission : GetAllMissions()) {
        // Zero counts are added too, so a medal nobody has won yet still gets a key. Two missions
        // with A = 1 and A = 2 give A = 3.
        for (const auto& [medal, count] : mission->GetNumberOfAchievedMedals())
            stats[medal] += count;
    }
    return stats;
}

MedalTable MissionManagerData::GetTotalMedalsCount() const {
    MedalTable totals;
    for (const auto* mission : GetAllMissions()) {
        for (const auto& reward : mission->Goals()) {
            // Counts rewards, not distinct medals: three goals awarding the same medal add 3.
            if (reward.RewardMedal) ++totals[reward.RewardMedal->Name()];
        }
    }
    return totals;
}

// No current mission is saved as an empty value, which Deserialize reads as nothing to restore.
std::string MissionManagerData::Serialize() const {
    return platform::json::ToJson(CurrentMissionRecord{_currentMission ? _currentMission->Guid() : ""});
}

void MissionManagerData::Deserialize(const std::string& jsonData) {
    const auto record = platform::json::FromJson<CurrentMissionRecord>(jsonData);
    // An empty value leaves the current mission as it is, so what ResetData or OnEnable chose
    // remains.
    if (record.Value.empty() || !_saveEvent) return;
    // The lookup can return an object of another type; the cast turns that into null, and an
    // unresolved id ends with no current mission and a warning.
    _currentMission = dynamic_cast<Mission*>(_saveEvent->FindReferenceObjectByID(record.Value));
    if (!_currentMission)
        platform::Log::Warning("The saved current mission {0} is no known mission", record.Value);
}

void MissionManagerData::Register() {
    if (_saveEvent)
        _saveEvent->RegisterListener(*this);
    else
        platform::Log::Error("MissionManagerData {0} has no save event: the current mission is not kept",
                             Name());
}

void MissionManagerData::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

// The default depends on the save's version: from NO_DEFAULT_MISSION_SAVE_VERSION on, no mission
// is current until one is restored or set. Older saves, and data without a save event, fall back
// to the survival mission.
void MissionManagerData::ResetData() {
    const bool newerFile = _saveEvent && _saveEvent->SaveVersion() >= NO_DEFAULT_MISSION_SAVE_VERSION;
    _currentMission = newerFile ? nullptr : _survivalMission;
}

} // namespace quelvar
