/*
 * Brings local flags and the achievement service into line. The start first copies achieved goals
 * into the local flags, then asks the service for its list; the answer arrives in a callback,
 * which compares the entries one by one and sets the static flag that stops further requests.
 * Until then, a later call to LoadAchievements may ask again.
 */
#include "outcomes/achievements/AchievementManager.h"

#include "outcomes/achievements/Achievement.h"
#include "outcomes/achievements/AchievementsSystem.h"
#include "outcomes/goals/Goal.h"
#include "platform/errors/EngineException.h"
#include "platform/lifetime/Weak.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace quelvar {

void AchievementManager::CustomStart() {
    for (const auto& connection : _goalAchievementConnections) {
        // Either side of a connection may be null. An achievement already set is left alone, and
        // nothing is reported from here.
        if (connection.ConnectedGoal && connection.ConnectedAchievement &&
            connection.ConnectedGoal->IsAchieved() && !connection.ConnectedAchievement->IsAchieved())
            connection.ConnectedAchievement->SetAsAchieved();
    }
    // Comes after the loop so that the comparison sees the flags just set and can report those the
    // service has as not completed.
    LoadAchievements();
}

void AchievementManager::LoadAchievements() {
    // Being signed out leaves the static flag unset, so this return does not use up the attempt.
    if (_checkedAchievements || !IsAuthenticated()) return;
    // An answer that finds this manager gone is dropped, and a later manager asks again.
    platform::Weak<AchievementManager> self(this);
    platform::AchievementServices::Current().LoadAchievements(
        [self](std::vector<platform::ServiceAchievement> achievements) {
            if (auto* manager = self.Get()) manager->ProcessLoadedAchievements(achievements);
        });
}

bool AchievementManager::IsAuthenticated() const {
    // An exception from the service counts as not signed in, so it is logged here and does not
    // break the start.
    try {
        const auto& service = platform::AchievementServices::Current();
        if (!service.IsActive() || !service.HasLocalUser()) return false;
        return service.IsAuthenticated();
    } catch (...) {
        platform::Log::Error("{0}", platform::MessageOf(std::current_exception()));
        return false;
    }
}

void AchievementManager::ProcessLoadedAchievements(
    const std::vector<platform::ServiceAchievement>& achievements) {
    CheckAndroidAchievementsUnlockedLocal(achievements);
    _checkedAchievements = true;
}

void AchievementManager::CheckAndroidAchievementsUnlockedLocal(
    const std::vector<platform::ServiceAchievement>& achievements) {
    // Asked again because the user may have signed out between the request and its answer.
    if (!IsAuthenticated()) return;
    if (achievements.empty()) {
        platform::Log::Info("Error: no achievements found");
        return;
    }
    platform::Log::Info("Got {0} achievements", achievements.size());
    for (const auto& remote : achievements) {
        auto* local = GetAchievementById(remote.Id);
        // An entry without a local counterpart is skipped.
        if (!local) continue;
        // Completed remotely: only the local flag is set. Open remotely but achieved locally: it
        // is reported. Open on both sides: nothing happens.
        if (remote.Completed)
            local->SetAsAchieved();
        else if (local->IsAchieved())
            AchievementsSystem::UnlockAchievement(*local);
    }
}

// Walks the local list instead of the service's, and takes presence in the answer as completion:
// achieved but absent is reported, present but not achieved is set locally.
void AchievementManager::CheckiOSAchievementsUnlockedLocal(
    const std::vector<platform::ServiceAchievement>& achievements) {
    for (auto* local : _achievementsList) {
        if (!local) continue;
        const bool present = IsAchievementInAchievementsArray(*local, achievements);
        if (local->IsAchieved() && !present)
            AchievementsSystem::UnlockAchievement(*local);
        else if (present && !local->IsAchieved())
            local->SetAsAchieved();
    }
}

// Linear search that steps over null entries; with a duplicate identifier, the earlier entry wins.
Achievement* AchievementManager::GetAchievementById(const std::string& id) const {
    const auto found =
        std::find_if(_achievementsList.begin(), _achievementsList.end(), [&](const Achievement* achievement) {
            return achievement && achievement->AchievementId() == id;
        });
    return found == _achievementsList.end() ? nullptr : *found;
}

bool AchievementManager::IsAchievementInAchievementsArray(
    const Achievement& achievement, const std::vector<platform::ServiceAchievement>& achievements) {
    return std::any_of(achievements.begin(), achievements.end(),
                       [&](const auto& remote) { return remote.Id == achievement.AchievementId(); });
}

} // namespace quelvar
