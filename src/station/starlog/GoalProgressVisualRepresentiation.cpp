/*
 * Draws goal progress as a row of bordered steps. ShowGoalProgress reads the goal's size and
 * progress from two global variables, taking a null one as 0, and hides the row if the goal has
 * more steps than there are widgets. Otherwise it sets the padding, clears the row and switches on
 * as many steps as the goal needs, with sprites from the setup chosen for that size.
 */
#include "station/starlog/GoalProgressVisualRepresentiation.h"

#include "graph/variables/GlobalVariables.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

namespace quelvar {

void GoalProgressStep::ShowProgressStep(bool isFinished, std::optional<platform::Sprite> border,
                                        std::optional<platform::Sprite> fill) const {
    GoalStepFinishedImage->Visible = isFinished;
    GoalStepFinishedImage->Sprite = std::move(fill);
    GoalBorderImage->Sprite = std::move(border);
}

GoalProgressVisualRepresentiation::GoalProgressVisualRepresentiation(platform::LayoutGroup& row,
                                                                     std::vector<GoalProgressStep> steps,
                                                                     GlobalIntVariable* currentValue,
                                                                     GlobalIntVariable* maxValue,
                                                                     std::vector<GoalSpriteSetup> setups)
    : _goalProgressRepresentationRect(&row), _goalProgressSteps(std::move(steps)),
      _personalGoalCurrentValue(currentValue), _personalGoalMaxValue(maxValue),
      _goalsSpriteSetupList(std::move(setups)) {}

void GoalProgressVisualRepresentiation::ShowGoalProgress() {
    const int max = _personalGoalMaxValue ? _personalGoalMaxValue->Value : 0;
    const int current = _personalGoalCurrentValue ? _personalGoalCurrentValue->Value : 0;
    // This check lets EnableProgressSteps index the steps without a bounds test of its own: with 7
    // widgets, a goal of 8 hides the row instead of reading past the end.
    if (static_cast<int>(_goalProgressSteps.size()) < max) {
        HideGoalRepresentation();
        return;
    }
    _goalProgressRepresentationRect->Visible = true;
    SetHorizontalLayoutPadding(max);
    // Steps of an earlier, longer goal must go first; after a goal of 5, a goal of 3 would
    // otherwise still show the last two borders.
    DisableAllSteps();
    EnableProgressSteps(max, current);
}

void GoalProgressVisualRepresentiation::HideGoalRepresentation() {
    _goalProgressRepresentationRect->Visible = false;
}

void GoalProgressVisualRepresentiation::SetHorizontalLayoutPadding(int maxSteps) {
    // Other sizes write 0 rather than skip the step, so the padding of an earlier three-step goal
    // does not linger.
    const float padding = maxSteps == 3 ? PADDING_FOR_3_SEGMENTS : 0;
    _goalProgressRepresentationRect->Padding.Left = padding;
    _goalProgressRepresentationRect->Padding.Right = padding;
}

void GoalProgressVisualRepresentiation::DisableAllSteps() {
    // The fill's own flag is left alone; ShowProgressStep sets it again for each step that comes
    // back.
    for (const auto& step : _goalProgressSteps)
        step.GoalBorderImage->Visible = false;
}

// Needs maxSteps to be no larger than the number of step widgets. With 5 steps and a progress of
// 2, steps 0 and 1 are filled and steps 2 to 4 show only their border. Progress above the maximum
// just fills the whole goal.
void GoalProgressVisualRepresentiation::EnableProgressSteps(int maxSteps, int currentProgress) {
    const auto* setup = GetGoalSpriteSetupForSteps(maxSteps);
    if (!setup) platform::Log::Warning("No goal sprite setup: the personal goal's steps show no fill");
    for (int i = 0; i < maxSteps; ++i) {
        const auto index = static_cast<size_t>(i);
        std::optional<platform::Sprite> fill;
        if (setup && index < setup->GoalFillSprites.size()) {
            fill = setup->GoalFillSprites[index];
        } else if (setup) {
            // A setup shorter than the goal leaves the step's fill empty rather than reading past it.
            platform::Log::Warning("Goal sprite setup has no fill sprite for step {0}", i);
        }
        const auto& step = _goalProgressSteps[index];
        step.GoalBorderImage->Visible = true;
        step.ShowProgressStep(i < currentProgress, setup ? setup->GoalBorderSprite : std::nullopt,
                              std::move(fill));
    }
}

const GoalSpriteSetup* GoalProgressVisualRepresentiation::GetGoalSpriteSetupForSteps(int goalSteps) const {
    if (_goalsSpriteSetupList.empty()) return nullptr;
    // The first match wins, so the setups should be listed by rising limit. With limits 3, 5 and
    // 7, a goal of 4 gets the second setup, while a goal of 8 matches none and falls back to the
    // first.
    const auto found = std::ranges::find_if(_goalsSpriteSetupList, [goalSteps](const GoalSpriteSetup& setup) {
        return setup.MaxGoalStepsToUseThis >= goalSteps;
    });
    return found == _goalsSpriteSetupList.end() ? &_goalsSpriteSetupList.front() : &*found;
}

} // namespace quelvar
