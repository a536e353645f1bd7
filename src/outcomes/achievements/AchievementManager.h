#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/achievements/AchievementService.h"

#include <string>
#include <vector>

namespace quelvar {

class Achievement;
class Goal;

struct GoalAchievementConnection {
    Goal* ConnectedGoal = nullptr;
    Achievement* ConnectedAchievement = nullptr;
};

// Makes the local achievements and the service agree, once per process: on
// its first frame, goals achieved earlier mark their achievements (unreported);
// then, while signed in, what the service holds becomes achieved locally and
// what it lacks is reported again.
class AchievementManager : public TZBehaviour {
public:
    AchievementManager(std::vector<Achievement*> achievements,
                       std::vector<GoalAchievementConnection> connections)
        : _achievementsList(std::move(achievements)), _goalAchievementConnections(std::move(connections)) {}

    // Whether a reconciliation with the service has run in this process.
    static bool CheckedAchievements() { return _checkedAchievements; }
    // For tests that play several processes' worth of starts.
    static void ResetCheckedAchievements() { _checkedAchievements = false; }

    void LoadAchievements();
    bool IsAuthenticated() const;
    void ProcessLoadedAchievements(const std::vector<platform::ServiceAchievement>& achievements);
    void CheckAndroidAchievementsUnlockedLocal(const std::vector<platform::ServiceAchievement>& achievements);
    // Not used by this game: a store whose list holds only the unlocked ones.
    void CheckiOSAchievementsUnlockedLocal(const std::vector<platform::ServiceAchievement>& achievements);
    // The first achievement of the list with that identifier, or none.
    Achievement* GetAchievementById(const std::string& id) const;
    static bool
    IsAchievementInAchievementsArray(const Achievement& achievement,
                                     const std::vector<platform::ServiceAchievement>& achievements);

protected:
    void CustomStart() override;

private:
    static inline bool _checkedAchievements = false;

    std::vector<Achievement*> _achievementsList;
    std::vector<GoalAchievementConnection> _goalAchievementConnections;
};

} // namespace quelvar
