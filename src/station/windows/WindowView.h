#pragma once

#include "core/base/TZBehaviour.h"
#include "core/events/GenericEvent.h"
#include "platform/lifetime/Weak.h"

namespace quelvar {

namespace platform {
class Animator;
class Widget;
} // namespace platform

class LampsUpdateNotifier;

// Base of every station window. At most one is open at a time; opening raises the game
// manager's click-away catcher for it, so a tap beside the window closes it, and every close
// refreshes the lamps.
class WindowView : public TZBehaviour {
public:
    static constexpr const char* VISIBLE_PARAMETER = "Visible";

    using WindowViewStatusChanged = GenericEvent<>;

    // The window that is open, or none. Held weakly: a window destroyed while open (a run left
    // from the pause menu) blocks no window of the next scene.
    static WindowView* CurrentlyOpenedWindowView() { return _currentlyOpenedWindowView.Get(); }

    void SetComputerLampsListenerList(LampsUpdateNotifier* lamps) { _computerLampsListenerList = lamps; }
    void SetAnimator(platform::Animator* animator);
    // The window's widgets: shown at Show, hidden (so they take no taps) at Hide.
    void SetPanel(platform::Widget* panel);

    bool IsOpen() const { return CurrentlyOpenedWindowView() == this; }

    void Show();
    // With disableRaycast false the click-away catcher stays raised (the end-of-day window
    // keeps input blocked while the night runs).
    void Hide(bool disableRaycast);
    // Called by the click-away catcher on the window that raised it.
    void InvokeOnClickAway() { OnClickAway(); }

    WindowViewStatusChanged onWindowViewShown;
    WindowViewStatusChanged onWindowViewHidden;

protected:
    // A window destroyed while open lets the catcher go, or the next scene could take no taps.
    void CustomTeardown() override;

    virtual void OnClickAway() { Hide(true); }
    // The kind's preparation, before the window becomes visible.
    virtual void OnShow() {}
    virtual void OnHide() {}

    void SetCatchingRaycasts(bool catching);

private:
    inline static platform::Weak<WindowView> _currentlyOpenedWindowView;

    LampsUpdateNotifier* _computerLampsListenerList = nullptr;
    platform::Weak<platform::Animator> _animator;
    platform::Weak<platform::Widget> _panel;
};

} // namespace quelvar
