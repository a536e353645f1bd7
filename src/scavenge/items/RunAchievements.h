#pragma once

#include "platform/scene/Component.h"
#include "scavenge/items/ScavengeAchievementsDatabase.h"

#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class Achievement;

// The scavenge checks' achievements by name, unlocked and progressed through AchievementsSystem.
// A name the content lacks counts as achieved, so its check does nothing (logged once).
class AchievementsByName : public IAchievementProgress {
public:
    explicit AchievementsByName(std::vector<Achievement*> achievements)
        : _achievements(std::move(achievements)) {}

    bool IsAchieved(std::string_view achievement) const override;
    void UnlockAchievement(std::string_view achievement) override;
    void ProgressAchievement(std::string_view achievement, int current, int goal) override;

private:
    Achievement* Find(std::string_view name) const;

    std::vector<Achievement*> _achievements;
    mutable std::vector<std::string> _reportedMissing;
};

// The run's four checks, linked to the game's achievements for as long as the run's scene lives.
class RunAchievements : public platform::Component {
public:
    explicit RunAchievements(std::vector<Achievement*> achievements) : _progress(std::move(achievements)) {
        _checks.Progress = &_progress;
    }

    const ScavengeAchievementsDatabase& Checks() const { return _checks; }

private:
    AchievementsByName _progress;
    ScavengeAchievementsDatabase _checks;
};

} // namespace quelvar
