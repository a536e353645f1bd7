/*
 * Runs the mission carousel. _currentIndex is the mission in slot 0, not the chosen one: slot k
 * shows the mission k places further on, wrapping at the end, and the one in slot CENTER_INDEX is
 * the choice. Cycling and tapping move the index and redraw, but only SetCurrentMission stores the
 * centred mission and tells the listener. The two SetIndex methods do not redraw, so their callers
 * follow them with UpdateMissionDisplay.
 */
#include "frontend/missions/MissionPanelController.h"

#include "frontend/missions/MissionSlotController.h"
#include "frontend/missions/MissionStart.h"
#include "outcomes/missions/MissionManager.h"
#include "outcomes/missions/MissionManagerData.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace quelvar {

int MissionPanelController::Modulo(int a, int b) {
    if (b == 0) return 0;
    // The % operator keeps the sign of a: -1 % 5 is -1, and adding 5 gives 4.
    const int remainder = a % b;
    return remainder < 0 ? remainder + b : remainder;
}

void MissionPanelController::OnEnable() {
    if (!_missionsTaken) {
        if (auto* missions = MissionManager::Instance()) _allMissions = missions->GetAllMissions();
        _missionsTaken = true;
    }
    const auto* current = _missionManagerData ? _missionManagerData->CurrentMission() : nullptr;
    // The survival mission counts as no choice here, so the carousel opens on the first unlocked
    // mission.
    if (!current || current == _missionManagerData->SurvivalMission()) {
        SetIndexOnFirstActiveMission();
    } else {
        SetIndexOnActiveMission();
    }
    UpdateMissionDisplay();
}

int MissionPanelController::GetCycledIndexOfNumber(int number) const {
    return Modulo(_currentIndex + number, Count());
}

Mission* MissionPanelController::GetCycledMission(int number) const {
    if (_allMissions.empty()) return nullptr;
    return _allMissions[static_cast<size_t>(GetCycledIndexOfNumber(number))];
}

void MissionPanelController::UpdateMissionDisplay() {
    // With fewer missions than slots the wrap repeats them: three missions from index 0 fill the
    // slots as 0, 1, 2, 0, 1.
    for (int k = 0; k < SLOT_COUNT; ++k) {
        if (auto* slot = _missionSlotControllers[static_cast<size_t>(k)].Get())
            slot->SetMissionData(GetCycledMission(k));
    }
    if (!_missionTitle) return;
    const auto* centred = CenteredMission();
    const auto& term = centred ? centred->MissionName().Term : std::string();
    _missionTitle->Text =
        term.empty() ? std::string() : platform::Localization::Instance().GetTranslation(term).value_or(term);
}

void MissionPanelController::CenterIndex(int index) {
    // To centre mission 0 of 7, 0 - 2 wraps to 5, and slot 2 then shows (5 + 2) % 7 = 0.
    _currentIndex = Modulo(index - CENTER_INDEX, Count());
}

void MissionPanelController::SetIndexOnFirstActiveMission() {
    const auto medals = PlayerMedals();
    const auto found = std::ranges::find_if(
        _allMissions, [&medals](const Mission* mission) { return mission->IsUnlocked(medals); });
    // With nothing unlocked, mission 0 goes into the first slot, not the centre one.
    if (found == _allMissions.end()) {
        _currentIndex = 0;
        return;
    }
    CenterIndex(static_cast<int>(found - _allMissions.begin()));
}

void MissionPanelController::SetIndexOnActiveMission() {
    const auto* missions = MissionManager::Instance();
    const auto* current = missions ? missions->GetCurrentMission() : nullptr;
    const auto found = std::ranges::find(_allMissions, current);
    if (!current || found == _allMissions.end()) {
        _currentIndex = 0;
        return;
    }
    CenterIndex(static_cast<int>(found - _allMissions.begin()));
}

void MissionPanelController::SetMissionOnCenter(const MissionSlotController& missionSlot) {
    const auto found = std::ranges::find(_allMissions, missionSlot.GetMission());
    // A slot without a mission, or with one outside the list, leaves the carousel where it is.
    if (!missionSlot.GetMission() || found == _allMissions.end()) return;
    CenterIndex(static_cast<int>(found - _allMissions.begin()));
    UpdateMissionDisplay();
}

void MissionPanelController::CycleMissionForth() {
    _currentIndex = Modulo(_currentIndex + 1, Count());
    UpdateMissionDisplay();
}

void MissionPanelController::CycleMissionBack() {
    _currentIndex = Modulo(_currentIndex - 1, Count());
    UpdateMissionDisplay();
}

void MissionPanelController::SetCurrentMission() {
    auto* centred = CenteredMission();
    if (!_missionManagerData || !centred) return;
    _missionManagerData->SetCurrentMission(centred);
    // Called after the store, so that a listener reading the current mission gets the new one.
    if (OnCurrentMissionChanged) OnCurrentMissionChanged();
}

} // namespace quelvar
