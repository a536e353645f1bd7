/*
 * Shows one medal of the current mission when the component starts, choosing between two images
 * and three sprites from the medal's state. The same index selects the medal's state and its entry
 * in the mission's goals. The result is not updated afterwards.
 */
#include "station/endgame/MedalIconController.h"

#include "core/content/ContentManager.h"
#include "outcomes/goals/Goal.h"
#include "outcomes/missions/Mission.h"
#include "outcomes/missions/MissionManager.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace quelvar {

namespace {

size_t Index(int32_t index) {
    return static_cast<size_t>(index);
}

} // namespace

void MedalIconController::Start() {
    auto* missions = MissionManager::Instance();
    const auto* mission = missions ? missions->GetCurrentMission() : nullptr;
    // With three medals the valid indexes are 0 to 2; for anything else the whole icon is hidden.
    if (!mission || _settings.MedalIndex < 0 ||
        mission->RuntimeData().Medals.size() <= Index(_settings.MedalIndex)) {
        if (auto* root = _settings.Root.Get()) root->Visible = false;
        return;
    }
    const auto& state = mission->RuntimeData().Medals[Index(_settings.MedalIndex)];
    // A medal won in an earlier run and again in this one does not count as achieved now.
    const bool achievedNow = state.IsAchieved && !state.PreviouslyAchieved;
    EnableCorrectImageRenderer(achievedNow);
    auto* shown = (achievedNow ? _settings.MedalAchievedNow : _settings.MedalImage).Get();
    if (shown) shown->Sprite = ContentManager::GetSprite(GetSpriteToSet(*mission));
    const auto& rewards = mission->Goals();
    auto* name = _settings.MedalName.Get();
    // The goals are checked separately from the medals, as the two lists may differ in length;
    // without a goal the label keeps its text.
    if (name && Index(_settings.MedalIndex) < rewards.size() &&
        rewards[Index(_settings.MedalIndex)].RewardGoal) {
        const auto& term = rewards[Index(_settings.MedalIndex)].RewardGoal->DisplayName().Term;
        name->Text = platform::Localization::Instance().GetTranslation(term).value_or(term);
        name->Style.Vertical = platform::VerticalAlignment::Top;
    }
}

void MedalIconController::EnableCorrectImageRenderer(bool achievedNow) {
    if (auto* plain = _settings.MedalImage.Get()) plain->Visible = !achievedNow;
    if (auto* now = _settings.MedalAchievedNow.Get()) now->Visible = achievedNow;
}

// The earlier win is tested first, so it gives the white icon even if the medal was achieved
// again. A missing goal entry or medal gives an empty name.
std::string MedalIconController::GetSpriteToSet(const Mission& mission) const {
    const auto index = Index(_settings.MedalIndex);
    const auto& medals = mission.RuntimeData().Medals;
    const auto& rewards = mission.Goals();
    if (index >= medals.size() || index >= rewards.size() || !rewards[index].RewardMedal) return {};
    const auto& medal = *rewards[index].RewardMedal;
    if (medals[index].PreviouslyAchieved) return medal.IconWhite();
    return medals[index].IsAchieved ? medal.EndingIconAchievedNow() : medal.EndingIconNotAchieved();
}

} // namespace quelvar
