/*
 * Gives the running scene one access point to the current mission and to medal counts over the
 * listed missions. MissionManagerData holds the current mission and computes the tables; this
 * class passes the mission's start events and decks to the scheduler and caches the tables and the
 * mission list on first use. Unlocking a medal goes through the current mission and then refreshes
 * the achieved counts. Both the data and the scheduler may be null, in which case queries give
 * empty or zero results.
 */
#include "outcomes/missions/MissionManager.h"

#include "outcomes/goals/Goal.h"
#include "outcomes/missions/MissionManagerData.h"
#include "platform/log/Log.h"
#include "survival/scheduler/Scheduler.h"

#include <algorithm>

namespace quelvar {

namespace {

// A medal without an entry counts as 0, so callers need not check for it.
int32_t CountIn(const MedalTable& table, const Medal& medal) {
    const auto found = table.find(medal.Name());
    return found == table.end() ? 0 : found->second;
}

} // namespace

// The first instance awake stays the shared one; a later one is only logged.
void MissionManager::CustomAwake() {
    if (_instance) {
        platform::Log::Warning("There was a second try to initiate MissionManager");
        return;
    }
    _instance = this;
}

void MissionManager::CustomTeardown() {
    // A rejected duplicate must not clear the instance that is still in use.
    if (_instance.Get() == this) _instance.Reset();
}

void MissionManager::SetActualMission(Mission& mission) {
    if (_data) _data->SetCurrentMission(&mission);
    if (_scheduler)
        _scheduler->SetMissionEvents(mission.ConfigureEvent(), mission.InitialEvent(), mission.StartDecks());
    // Freezes the medals achieved so far as earlier ones, so those unlocked from here on count as
    // new.
    mission.CheckMissionMedalStatus();
}

Mission* MissionManager::GetCurrentMission() const {
    return _data ? _data->CurrentMission() : nullptr;
}

bool MissionManager::IsMissionOngoing() const {
    return _data && _data->IsMissionOngoing();
}

void MissionManager::UnlockMedal(const Goal& goal) {
    auto* mission = GetCurrentMission();
    if (!mission) {
        platform::Log::Warning("No current mission: the medal of goal {0} is not unlocked", goal.Name());
        return;
    }
    mission->UnlockMedal(goal);
    // A current mission implies that _data is set, so no check is needed. The totals and the
    // mission list do not depend on what is achieved and keep their caches.
    _medalStats = _data->GetMedalsStats();
}

// The reference points into the cache, so its contents change with the next UnlockMedal.
const MedalTable& MissionManager::GetMedalsStats() {
    if (!_medalStats) _medalStats = _data ? _data->GetMedalsStats() : MedalTable{};
    return *_medalStats;
}

int32_t MissionManager::GetNumberOfMedal(const Medal& medal) {
    return CountIn(GetMedalsStats(), medal);
}

// Counts what can be won, achieved or not, from the authored goals; that is why it may be computed
// once and kept.
int32_t MissionManager::GetTotalMedalCount(const Medal& medal) {
    if (!_allMedalsCount) _allMedalsCount = _data ? _data->GetTotalMedalsCount() : MedalTable{};
    return CountIn(*_allMedalsCount, medal);
}

const std::vector<Mission*>& MissionManager::GetAllMissions() {
    if (!_allMissions) _allMissions = _data ? _data->GetAllMissions() : std::vector<Mission*>{};
    return *_allMissions;
}

int32_t MissionManager::GetMissionWithAnyMedalsCount() {
    // The lambdas here and below use the mission unchecked because GetAllMissions has already
    // dropped null entries.
    return static_cast<int32_t>(std::ranges::count_if(GetAllMissions(), [](const Mission* mission) {
        return std::ranges::any_of(mission->RuntimeData().Medals,
                                   [](const auto& medal) { return medal.IsAchieved; });
    }));
}

int32_t MissionManager::GetMissionWithAllMedalsCount() {
    return static_cast<int32_t>(std::ranges::count_if(GetAllMissions(), [](const Mission* mission) {
        return std::ranges::all_of(mission->RuntimeData().Medals,
                                   [](const auto& medal) { return medal.IsAchieved; });
    }));
}

} // namespace quelvar
