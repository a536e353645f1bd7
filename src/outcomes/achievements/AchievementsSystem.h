#pragma once

#include <string>

namespace quelvar {

class Achievement;

// The one way to unlock or progress an achievement. The service hears only of
// completed achievements; the local flag is set even when nobody is signed
// in, so that a later reconciliation reports it.
class AchievementsSystem {
public:
    static void UnlockAchievement(Achievement& achievement);
    static void ProgressAchievement(Achievement& achievement, int value, int max);

    // Reports `max` when `value` reached it and the user is signed in; partial progress never.
    static void AndroidIosProgressAchievement(const Achievement& achievement, int value, int max);
    static void ReportAchievement(const std::string& identifier, float progress);
    static bool IsAuthenticated();
};

} // namespace quelvar
