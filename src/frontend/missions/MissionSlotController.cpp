/*
 * Fills one mission picture from a mission pointer and shows the locked overlay when the mission,
 * tested against the player's current medal counts, is not unlocked. Only a locked mission goes on
 * to write the medal icon and the count, both taken from its first requirement.
 */
#include "frontend/missions/MissionSlotController.h"

#include "core/content/ContentManager.h"
#include "frontend/missions/MissionStart.h"
#include "outcomes/missions/Mission.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <string>

namespace quelvar {

int32_t MissionSlotController::GetRequiredAmountOfMedalsToUnlockMission(const Mission& mission) {
    const auto& requirements = mission.Requirements();
    return requirements.empty() ? 0 : requirements.front().Number;
}

void MissionSlotController::SetMissionData(Mission* mission) {
    _mission = mission;
    if (_missionImage) {
        _missionImage->Sprite = mission ? ContentManager::GetSprite(mission->Image()) : std::nullopt;
        _missionImage->Visible = mission != nullptr;
    }
    const bool locked = mission && !mission->IsUnlocked(PlayerMedals());
    if (_lockedMission) _lockedMission->Visible = locked;
    // The medal icon and count keep their old values here, so they are current only while the
    // mission is locked.
    if (!locked) return;
    const auto& requirements = mission->Requirements();
    const auto* medal = requirements.empty() ? nullptr : requirements.front().RequiredMedal;
    if (_medalImage)
        _medalImage->Sprite = medal ? ContentManager::GetSprite(medal->IconWhite()) : std::nullopt;
    if (_medalCount)
        _medalCount->Text = "x " + std::to_string(GetRequiredAmountOfMedalsToUnlockMission(*mission));
}

} // namespace quelvar
