/*
 * Starts a panel's show animation and lets a routine wait, frame by frame, until the animator
 * reports the visible state.
 */
#include "station/endgame/SummaryPanelAnimationController.h"

#include "platform/animation/Animator.h"
#include "platform/loop/Awaitables.h"

namespace quelvar {

platform::Routine SummaryPanelAnimationController::RunShowAnimation() {
    auto* animator = _settings.Animator.Get();
    if (!animator) co_return;
    animator->Play(_settings.ShowAnimationName);
    while (true) {
        // Looked up again after each wait, because the animator can be destroyed between frames.
        animator = _settings.Animator.Get();
        if (!animator || animator->CurrentStateName() == _settings.VisibleStateName) co_return;
        co_await platform::NextFrame();
    }
}

void SummaryPanelAnimationController::OnEnable() {
    if (_settings.ShowOnEnable) StartRoutine(RunShowAnimation());
}

} // namespace quelvar
