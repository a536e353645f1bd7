/*
 * Looks achievements up by name and passes unlocks and progress on to AchievementsSystem. Every
 * request goes through Find, so a missing name ends in the same quiet way for all three.
 */
#include "scavenge/items/RunAchievements.h"

#include "outcomes/achievements/Achievement.h"
#include "outcomes/achievements/AchievementsSystem.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace quelvar {

Achievement* AchievementsByName::Find(std::string_view name) const {
    // Null entries are skipped, and the first of several equal names wins.
    for (auto* achievement : _achievements)
        if (achievement && achievement->Name() == name) return achievement;
    // Checks may ask again and again, so reported names are remembered; the list is mutable
    // because Find is const.
    if (std::find(_reportedMissing.begin(), _reportedMissing.end(), name) == _reportedMissing.end()) {
        _reportedMissing.emplace_back(name);
        platform::Log::Warning("The run has no achievement named \"{0}\": its check does nothing", name);
    }
    return nullptr;
}

bool AchievementsByName::IsAchieved(std::string_view achievement) const {
    const auto* found = Find(achievement);
    return !found || found->IsAchieved();
}

void AchievementsByName::UnlockAchievement(std::string_view achievement) {
    if (auto* found = Find(achievement)) AchievementsSystem::UnlockAchievement(*found);
}

void AchievementsByName::ProgressAchievement(std::string_view achievement, int current, int goal) {
    if (auto* found = Find(achievement)) AchievementsSystem::ProgressAchievement(*found, current, goal);
}

} // namespace quelvar
