#include "station/expedition/ExpeditionSummaryAnimationController.h"

#include "platform/animation/Animator.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"
#include "platform/ui/Widget.h"

#include <algorithm>
#include <array>
#include <string>

namespace quelvar {

using namespace platform;

namespace {

constexpr std::array<const char*, 4> STATES{
    ExpeditionSummaryAnimationController::STATE_HIDDEN, ExpeditionSummaryAnimationController::STATE_ONE,
    ExpeditionSummaryAnimationController::STATE_TWO, ExpeditionSummaryAnimationController::STATE_THREE};

bool Known(ESummaryState state) {
    const auto number = static_cast<int>(state);
    return number >= 0 && number < static_cast<int>(STATES.size());
}

float Bottom(const Weak<Widget>& section) {
    const auto* shown = section.Get();
    return shown ? shown->Rect.Y + shown->Rect.Height : 0;
}

} // namespace

AnimatorController ExpeditionSummaryAnimationController::Animation() {
    AnimatorLayer layer;
    for (size_t i = 0; i < STATES.size(); ++i) {
        layer.States.push_back({STATES[i], UNFOLD_SECONDS, std::nullopt, false, {}});
        layer.Transitions.push_back({"",
                                     STATES[i],
                                     {{VAR_VISIBLE, ConditionMode::Equals, static_cast<int>(i)}},
                                     std::nullopt,
                                     UNFOLD_SECONDS});
    }
    layer.DefaultState = STATE_HIDDEN;
    return {{{VAR_VISIBLE, AnimatorParameterKind::Int, 0}}, {layer}};
}

void ExpeditionSummaryAnimationController::SetSummaryState(ESummaryState state) {
    SetGroupInteractable(false);
    _currentState = state;
    const auto* view = _links.ExpeditionView.Get();
    if (view && view->IsVisibleInHierarchy() && IsActiveAndEnabled()) {
        StartRoutine(StateRoutine());
    } else {
        SetStateWithoutAnim();
    }
}

void ExpeditionSummaryAnimationController::SetStateWithoutAnim() {
    if (Known(_currentState)) {
        const auto number = static_cast<int>(_currentState);
        FillSection(_currentState);
        if (auto* animator = _links.Animator.Get()) {
            animator->Play(STATES[static_cast<size_t>(number)]);
            animator->SetInteger(VAR_VISIBLE, number);
        }
        _shownHeight = UnfoldedHeight(number);
        CustomUpdate();
    }
    SetGroupInteractable(true);
}

void ExpeditionSummaryAnimationController::ResetSummary() {
    _currentState = ESummaryState::HIDDEN;
    SetStateWithoutAnim();
}

void ExpeditionSummaryAnimationController::OnEnable() {
    SetStateWithoutAnim();
}

Routine ExpeditionSummaryAnimationController::StateRoutine() {
    if (_isInTransition) {
        _queuedAnimation = true;
        while (_isInTransition)
            co_await NextFrame();
        _queuedAnimation = false;
    } else {
        _isInTransition = true;
    }
    // The state asked for last, so a queued change plays the latest one.
    if (FillSection(_currentState)) {
        if (auto* animator = _links.Animator.Get())
            animator->SetInteger(VAR_VISIBLE, static_cast<int>(_currentState));
        co_await WaitForSeconds(SETTLE_SECONDS);
        while (true) {
            const auto* animator = _links.Animator.Get();
            if (!animator || !animator->IsInTransition()) break;
            co_await NextFrame();
        }
    }
    _isInTransition = false;
    if (!_queuedAnimation) SetGroupInteractable(true);
}

bool ExpeditionSummaryAnimationController::FillSection(ESummaryState state) const {
    if (!Known(state)) return false;
    if (state == ESummaryState::HIDDEN || !_links.Bay) return true;
    const auto& record = ShownExpeditionRecord(*_links.Bay, true);
    if (state == ESummaryState::DESTINATION) _links.Paper.SetDestination(record, _links.Lengths);
    if (state == ESummaryState::CHARACTER) _links.Paper.SetCharacter(record);
    if (state == ESummaryState::EQUIPMENT) _links.Paper.SetEquipment(record);
    return true;
}

void ExpeditionSummaryAnimationController::SetGroupInteractable(bool interactable) const {
    if (auto* group = _links.ExpeditionGroup.Get()) group->Interactable = interactable;
}

float ExpeditionSummaryAnimationController::UnfoldedHeight(int state) const {
    const auto& paper = _links.Paper;
    switch (state) {
    case 1:
        return Bottom(paper.DestinationSection);
    case 2:
        return Bottom(paper.CharacterSection);
    case 3:
        return std::max(Bottom(paper.EquipmentSection), _links.FullHeight);
    default:
        return 0;
    }
}

// The unfolding: the paper's height follows the state asked of the animator at the pace of
// its transitions, uncovering the sections it holds.
void ExpeditionSummaryAnimationController::CustomUpdate() {
    auto* paper = _links.Paper.Paper.Get();
    const auto* animator = _links.Animator.Get();
    if (!paper || !animator) return;
    const int state = animator->GetInteger(VAR_VISIBLE);
    const float target = UnfoldedHeight(state);
    const float full = UnfoldedHeight(3);
    const float step = full * static_cast<float>(Engine::Current().Clock().DeltaTime()) / UNFOLD_SECONDS;
    _shownHeight =
        _shownHeight < target ? std::min(target, _shownHeight + step) : std::max(target, _shownHeight - step);
    paper->Rect.Height = _shownHeight;
    paper->Visible = _shownHeight > 0;
    for (const auto* section :
         {&_links.Paper.DestinationSection, &_links.Paper.CharacterSection, &_links.Paper.EquipmentSection})
        if (auto* shown = section->Get()) shown->Visible = _shownHeight > shown->Rect.Y;
}

} // namespace quelvar
