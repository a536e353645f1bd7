/*
 * Shows the current mission on the description panel and starts it. SetCurrentMissionDescription
 * asks MissionManager for the mission on every call and rewrites the button, picture, texts and
 * goal rows from it. StartMission asks again and makes its own checks before it hands the mission
 * to StartMissionRun. Goal rows are built when first needed and then reused, with the surplus ones
 * hidden.
 */
#include "frontend/missions/MissionDescriptionPanel.h"

#include "core/content/ContentManager.h"
#include "frontend/missions/MissionSlotController.h"
#include "outcomes/goals/Goal.h"
#include "outcomes/missions/Mission.h"
#include "outcomes/missions/MissionManager.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace quelvar {

namespace {

// A term without a translation is shown as the term itself; an empty term gives empty text.
std::string Translate(const platform::LocalizedString& text) {
    if (text.Term.empty()) return {};
    return platform::Localization::Instance().GetTranslation(text.Term).value_or(text.Term);
}

Mission* CurrentMission() {
    const auto* missions = MissionManager::Instance();
    return missions ? missions->GetCurrentMission() : nullptr;
}

} // namespace

void MissionGoalController::SetGoal(const MedalReward& medalReward, bool isAchieved,
                                    const platform::LocalizedString& /*mainObjectiveTerm*/,
                                    const platform::LocalizedString& /*challangeObjectiveTerm*/) {
    const bool bold = medalReward.DisplayTextBold;
    if (_goalName) {
        _goalName->Text =
            medalReward.RewardGoal ? Translate(medalReward.RewardGoal->DisplayName()) : std::string();
        _goalName->Style.Bold = bold;
    }
    if (_medalImageMain) _medalImageMain->Visible = bold;
    if (_medalImageSecondary) _medalImageSecondary->Visible = !bold;
    // Only the image that fits the goal's weight gets a sprite and colour; the other one is hidden
    // and keeps what it had.
    auto* shown = (bold ? _medalImageMain : _medalImageSecondary).Get();
    if (!shown) return;
    shown->Sprite = medalReward.RewardMedal
                        ? ContentManager::GetSprite(medalReward.RewardMedal->MenuIconNormal())
                        : std::nullopt;
    shown->Color = isAchieved ? platform::Color{} : TRANSPARENT_COLOR;
}

void MissionGoalController::SetActive(bool active) {
    if (Root) Root->Visible = active;
}

void MissionDescriptionPanelController::SetCurrentMissionDescription() {
    auto* mission = CurrentMission();
    // Having no mission disables the button just as a locked mission does.
    if (_startButton) _startButton->Interactable = mission && mission->IsUnlocked(PlayerMedals());
    if (_missionSlot) _missionSlot->SetMissionData(mission);
    if (_missionTitle) _missionTitle->Text = mission ? Translate(mission->MissionName()) : std::string();
    if (_missionDescription)
        _missionDescription->Text = mission ? Translate(mission->Description()) : std::string();
    const size_t goalCount = mission ? mission->Goals().size() : 0;
    for (size_t i = 0; i < goalCount; ++i) {
        // Rows are added one at a time as i reaches the end: going from 2 goals to 4 builds rows 2
        // and 3. Without a template or a holder the loop stops at the rows that exist.
        if (i == _missionGoals.size()) {
            if (!_missionGoalTemplate || !_missionGoalsHolder) break;
            _missionGoals.push_back(_missionGoalTemplate(*_missionGoalsHolder, i));
        }
        auto& entry = _missionGoals[i];
        entry.SetActive(true);
        const auto& medals = mission->RuntimeData().Medals;
        // The medal records may be fewer than the goals; a goal without a record counts as not
        // achieved.
        const bool achieved = i < medals.size() && medals[i].IsAchieved;
        entry.SetGoal(mission->Goals()[i], achieved, _mainObjectiveTerm, _challengeObjectiveTerm);
    }
    // After a mission with 4 goals, one with 2 hides rows 2 and 3 instead of removing them.
    for (size_t i = goalCount; i < _missionGoals.size(); ++i)
        _missionGoals[i].SetActive(false);
}

void MissionDescriptionPanelController::StartMission() {
    auto* mission = CurrentMission();
    if (!mission) {
        platform::Log::Error("Cannot start a mission: there is no current mission");
        return;
    }
    // The mission above came from the manager, so the instance exists here.
    const auto& all = MissionManager::Instance()->GetAllMissions();
    if (std::ranges::find(all, mission) == all.end()) {
        platform::Log::Error("Cannot start mission {0}: it is none of the game's missions", mission->Name());
        return;
    }
    // Checked here as well, because the button's state dates from the last refresh.
    if (!mission->IsUnlocked(PlayerMedals())) {
        platform::Log::Error("Cannot start mission {0}: it is locked", mission->Name());
        return;
    }
    StartMissionRun(*mission, Links, MissionStartKind::Full);
}

} // namespace quelvar
