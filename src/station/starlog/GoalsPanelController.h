#pragma once

#include "station/starlog/GoalProgressVisualRepresentiation.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quelvar {

namespace platform {
class LayoutGroup;
class Widget;
} // namespace platform

class CharacterList;
class Goal;

enum class EGoalStatus : int32_t { FINISHED = 0, IN_PROGRESS = 1, FAILED = 2 };

// The goals panel: the visible goals, active first, then finished, then failed; the captain's
// personal goal stands apart with its progress pips, shown only while it is listed.
class GoalsPanelController {
public:
    static constexpr int32_t PIP_COUNT = 7;

    GoalsPanelController(platform::LayoutGroup& panel, CharacterList* crew, GlobalIntVariable* progress,
                         GlobalIntVariable* steps, std::vector<GoalSpriteSetup> setups);

    void UpdateGoalsPanel();
    void ClearContent();
    void AddGoalList(const std::vector<Goal*>& goals, EGoalStatus status);

    GoalProgressVisualRepresentiation& PersonalGoalProgress() { return *_personalGoalProgressRepresentation; }

private:
    CharacterList* _crew;
    platform::LayoutGroup* _currentGoals;
    platform::LayoutGroup* _personalGoal;
    std::unique_ptr<GoalProgressVisualRepresentiation> _personalGoalProgressRepresentation;
    std::vector<platform::Widget*> _goalObjectsList;
};

} // namespace quelvar
