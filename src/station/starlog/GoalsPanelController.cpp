/*
 * Rebuilds the journal's goal list from the goal manager on each UpdateGoalsPanel. Old entries and
 * the pips are cleared first, then AddGoalList runs once per status and sorts each visible goal
 * into the common group or, for the captain's own goal, into a separate one. Meeting that personal
 * goal is also what brings the pips back.
 */
#include "station/starlog/GoalsPanelController.h"

#include "core/flow/ScreenWidgets.h"
#include "outcomes/goals/Goal.h"
#include "outcomes/goals/GoalManager.h"
#include "outcomes/stats/EndGameStat.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"

namespace quelvar {

using namespace platform;

namespace {

constexpr float WIDTH = 1180;
constexpr float ENTRY_HEIGHT = 48;
constexpr float PIP_SIZE = 40;
constexpr Color TEXT{235, 235, 225, 255};
constexpr Color DONE{60, 220, 110, 255};
constexpr Color FAIL{230, 90, 80, 255};
constexpr TextStyle TEXT_STYLE{.FontSize = 30, .Color = TEXT};
constexpr TextStyle DONE_STYLE{.FontSize = 30, .Color = DONE};
constexpr TextStyle FAIL_STYLE{.FontSize = 30, .Color = FAIL};

LayoutGroup& AddGroup(Widget& parent, const char* name, LayoutAxis axis, float height = 0) {
    auto& group = parent.AddChild<LayoutGroup>(name, Rect{0, 0, WIDTH, height}, axis);
    group.Spacing = 10;
    // Vertical groups start at height 0 and fit their entries; the pip row keeps the height it is
    // given.
    group.FitToContent = axis == LayoutAxis::Vertical;
    return group;
}

// A goal with a stat carries its value in brackets: the name "Scrap" with the value "3/5" reads
// "Scrap (3/5)".
std::string GoalName(const Goal& goal) {
    auto name = Localization::Instance().GetTranslation(goal.DisplayName().Term).value_or("");
    if (const auto* stat = goal.Stat()) name += " (" + stat->StatValue() + ")";
    return name;
}

} // namespace

// Members are initialised in the order the class declares them, so CurrentGoals joins the panel
// before PersonalGoal, and the pip row follows. Reordering those fields would swap the two groups.
GoalsPanelController::GoalsPanelController(LayoutGroup& panel, CharacterList* crew,
                                           GlobalIntVariable* progress, GlobalIntVariable* steps,
                                           std::vector<GoalSpriteSetup> setups)
    : _crew(crew), _currentGoals(&AddGroup(panel, "CurrentGoals", LayoutAxis::Vertical)),
      _personalGoal(&AddGroup(panel, "PersonalGoal", LayoutAxis::Vertical)) {
    auto& row = AddGroup(panel, "PersonalGoalProgress", LayoutAxis::Horizontal, PIP_SIZE);
    std::vector<GoalProgressStep> pips;
    for (int32_t pip = 0; pip < PIP_COUNT; ++pip) {
        auto& border = row.AddChild<Image>("Step" + std::to_string(pip), Rect{0, 0, PIP_SIZE, PIP_SIZE});
        border.Color = {120, 140, 130, 255};
        // Inset by 6 on each side, so a 40 wide border holds a 28 wide fill.
        auto& fill = border.AddChild<Image>("Fill", Rect{6, 6, PIP_SIZE - 12, PIP_SIZE - 12});
        fill.Color = DONE;
        // The order follows the fields of GoalProgressStep, fill before border. Both are Image
        // pointers, so a swap would still compile.
        pips.push_back({&fill, &border});
    }
    _personalGoalProgressRepresentation = std::make_unique<GoalProgressVisualRepresentiation>(
        row, std::move(pips), progress, steps, std::move(setups));
    _personalGoalProgressRepresentation->HideGoalRepresentation();
}

void GoalsPanelController::UpdateGoalsPanel() {
    ClearContent();
    // Hidden before the manager is checked, so that without a manager the pips vanish along with
    // the entries.
    _personalGoalProgressRepresentation->HideGoalRepresentation();
    auto* manager = GoalManager::Instance();
    if (!manager) return;
    AddGoalList(manager->ActiveGoals(), EGoalStatus::IN_PROGRESS);
    AddGoalList(manager->AchievedGoals(), EGoalStatus::FINISHED);
    AddGoalList(manager->FailedGoals(), EGoalStatus::FAILED);
}

void GoalsPanelController::ClearContent() {
    // Entries lie in two different groups, so each one is removed through its own parent. The list
    // is emptied afterwards because its pointers must not be used again.
    for (auto* entry : _goalObjectsList)
        entry->Parent()->RemoveChild(*entry);
    _goalObjectsList.clear();
}

void GoalsPanelController::AddGoalList(const std::vector<Goal*>& goals, EGoalStatus status) {
    // Looked up on each call, so a new captain counts from the next refresh. Without a crew or
    // captain the personal goal is null and every visible goal goes to the common group.
    const auto* captain = _crew ? _crew->GetCaptain() : nullptr;
    const auto* personal = captain ? captain->StaticData().PersonalGoal() : nullptr;
    for (const auto* goal : goals) {
        if (!goal->IsVisible()) continue;
        const bool isPersonal = goal == personal;
        auto& parent = isPersonal ? *_personalGoal : *_currentGoals;
        auto& entry = parent.AddChild<Widget>(goal->Name(), Rect{0, 0, WIDTH, ENTRY_HEIGHT});
        _goalObjectsList.push_back(&entry);
        AddLabel(entry, "Text", {60, 0, WIDTH - 60, ENTRY_HEIGHT}, GoalName(*goal), TEXT_STYLE);
        // Both markers are created for each entry and the status decides which one shows; a goal
        // in progress shows neither.
        AddLabel(entry, "Done", {0, 0, 50, ENTRY_HEIGHT}, "+", DONE_STYLE).Visible =
            status == EGoalStatus::FINISHED;
        AddLabel(entry, "Fail", {0, 0, 50, ENTRY_HEIGHT}, "x", FAIL_STYLE).Visible =
            status == EGoalStatus::FAILED;
        if (isPersonal) _personalGoalProgressRepresentation->ShowGoalProgress();
    }
}

} // namespace quelvar
