/*
 * Steps the current mission through the manager's list, wrapping at both ends. Awake takes the
 * list, OnEnable finds the current mission's place in it, and Cycle moves that place and stores
 * the mission there as current.
 */
#include "frontend/missions/MissionChangeController.h"

#include "frontend/missions/MissionDescriptionPanel.h"
#include "frontend/missions/MissionPanelController.h"
#include "outcomes/missions/MissionManager.h"
#include "outcomes/missions/MissionManagerData.h"

#include <algorithm>

namespace quelvar {

void MissionChangeController::Awake() {
    if (auto* missions = MissionManager::Instance()) _allMissions = missions->GetAllMissions();
}

void MissionChangeController::OnEnable() {
    const auto* current = _missionManagerData ? _missionManagerData->CurrentMission() : nullptr;
    const auto found = std::ranges::find(_allMissions, current);
    // With no current mission, or one outside the list, stepping starts from index 0.
    _currentIndex =
        current && found != _allMissions.end() ? static_cast<int>(found - _allMissions.begin()) : 0;
}

void MissionChangeController::Cycle(int step) {
    if (_allMissions.empty()) return;
    // With 5 missions, 4 + 1 wraps to 0 and 0 - 1 wraps to 4.
    _currentIndex =
        MissionPanelController::Modulo(_currentIndex + step, static_cast<int>(_allMissions.size()));
    if (_missionManagerData)
        _missionManagerData->SetCurrentMission(_allMissions[static_cast<size_t>(_currentIndex)]);
    // The panel looks up the current mission itself, so it is refreshed after the change.
    if (_missionDescriptionPanel) _missionDescriptionPanel->SetCurrentMissionDescription();
}

} // namespace quelvar
