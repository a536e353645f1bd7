/*
 * Opens and closes station windows one at a time, tracked by a shared weak pointer. Show raises
 * the click-away catcher, makes the panel visible and marks the window open; Hide reverses this
 * and has the lamps refreshed. Teardown covers a window destroyed while still open.
 */
#include "station/windows/WindowView.h"

#include "core/flow/GameManager.h"
#include "core/flow/RaycastCatcher.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Widget.h"
#include "station/windows/LampsUpdateNotifier.h"

namespace quelvar {

void WindowView::SetAnimator(platform::Animator* animator) {
    _animator = animator;
}

void WindowView::SetPanel(platform::Widget* panel) {
    _panel = panel;
}

void WindowView::Show() {
    // With a window already open, even this one, the call does nothing: neither OnShow nor the
    // shown event runs.
    if (_currentlyOpenedWindowView) return;
    SetCatchingRaycasts(true);
    OnShow();
    Object().SetActive(true);
    if (auto* panel = _panel.Get()) panel->Visible = true;
    if (auto* animator = _animator.Get()) animator->SetBool(VISIBLE_PARAMETER, true);
    // Set before the event, so a listener of onWindowViewShown already finds IsOpen() true.
    _currentlyOpenedWindowView = this;
    onWindowViewShown.Invoke();
}

void WindowView::Hide(bool disableRaycast) {
    // Listeners run while the window still counts as open, so a Show called from one is ignored;
    // the pointer is reset only at the end.
    onWindowViewHidden.Invoke();
    if (auto* animator = _animator.Get()) animator->SetBool(VISIBLE_PARAMETER, false);
    // The object stays active for the animation; the hidden panel takes no taps meanwhile.
    if (auto* panel = _panel.Get()) panel->Visible = false;
    SetCatchingRaycasts(!disableRaycast);
    OnHide();
    if (_computerLampsListenerList) _computerLampsListenerList->NotifyOnLampsUpdate();
    _currentlyOpenedWindowView.Reset();
}

void WindowView::CustomTeardown() {
    if (IsOpen()) SetCatchingRaycasts(false);
}

void WindowView::SetCatchingRaycasts(bool catching) {
    auto* gameManager = GameManager::Instance();
    auto* catcher = gameManager ? gameManager->RaycastCatcher() : nullptr;
    // Without a game manager or catcher the window still opens and closes, just without
    // click-away.
    if (!catcher) return;
    catcher->SetCatchingRaycasts(
        catching, RaycastCatcher::ClickAwayListener::Bind<&WindowView::InvokeOnClickAway>(*this));
}

} // namespace quelvar
