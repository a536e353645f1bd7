#pragma once

#include "platform/render/Sprite.h"

#include <optional>
#include <vector>

namespace quelvar {

namespace platform {
class Image;
class LayoutGroup;
} // namespace platform

class GlobalIntVariable;

// One pip of the personal goal's row.
struct GoalProgressStep {
    platform::Image* GoalStepFinishedImage = nullptr;
    platform::Image* GoalBorderImage = nullptr;

    // The fill shows only when finished.
    void ShowProgressStep(bool isFinished, std::optional<platform::Sprite> border,
                          std::optional<platform::Sprite> fill) const;
};

struct GoalSpriteSetup {
    int MaxGoalStepsToUseThis = 0;
    std::vector<std::optional<platform::Sprite>> GoalFillSprites;
    std::optional<platform::Sprite> GoalBorderSprite;
};

// The captain's personal goal as a row of steps, filled up to its progress.
class GoalProgressVisualRepresentiation {
public:
    static constexpr float PADDING_FOR_3_SEGMENTS = 50;

    GoalProgressVisualRepresentiation(platform::LayoutGroup& row, std::vector<GoalProgressStep> steps,
                                      GlobalIntVariable* currentValue, GlobalIntVariable* maxValue,
                                      std::vector<GoalSpriteSetup> setups);

    void ShowGoalProgress();
    void HideGoalRepresentation();
    void SetHorizontalLayoutPadding(int maxSteps);
    void DisableAllSteps();
    void EnableProgressSteps(int maxSteps, int currentProgress);
    // The first setup made for at least that many steps, else the first; none without setups.
    const GoalSpriteSetup* GetGoalSpriteSetupForSteps(int goalSteps) const;

private:
    platform::LayoutGroup* _goalProgressRepresentationRect;
    std::vector<GoalProgressStep> _goalProgressSteps;
    GlobalIntVariable* _personalGoalCurrentValue;
    GlobalIntVariable* _personalGoalMaxValue;
    std::vector<GoalSpriteSetup> _goalsSpriteSetupList;
};

} // namespace quelvar
