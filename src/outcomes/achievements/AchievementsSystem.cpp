/*
 * Unlocking and progressing both pass through one completion check before reporting to the
 * service, then set the local flag on their own. Signing in matters for the report alone.
 */
#include "outcomes/achievements/AchievementsSystem.h"

#include "outcomes/achievements/Achievement.h"
#include "platform/achievements/AchievementService.h"
#include "platform/log/Log.h"

namespace quelvar {

namespace {

// Passed as both value and maximum, so an unlock meets the completion check.
constexpr int COMPLETE = 100;

}

void AchievementsSystem::UnlockAchievement(Achievement& achievement) {
    AndroidIosProgressAchievement(achievement, COMPLETE, COMPLETE);
    achievement.SetAsAchieved();
}

void AchievementsSystem::ProgressAchievement(Achievement& achievement, int value, int max) {
    AndroidIosProgressAchievement(achievement, value, max);
    // With value 3 and max 10 nothing is reported or set, and the 3 is not stored.
    if (value >= max) achievement.SetAsAchieved();
}

void AchievementsSystem::AndroidIosProgressAchievement(const Achievement& achievement, int value, int max) {
    if (value >= max && IsAuthenticated())
        ReportAchievement(achievement.AchievementId(), static_cast<float>(max));
}

void AchievementsSystem::ReportAchievement(const std::string& identifier, float progress) {
    // Needed here too, since this method can be called directly.
    if (!IsAuthenticated()) return;
    // The result is only logged; a failure leaves the local flag as it is.
    platform::AchievementServices::Current().ReportProgress(identifier, progress, [](bool success) {
        if (success)
            platform::Log::Info("Reported achievement");
        else
            platform::Log::Info("Failed to report achievement");
    });
}

bool AchievementsSystem::IsAuthenticated() {
    return platform::AchievementServices::Current().IsAuthenticated();
}

} // namespace quelvar
