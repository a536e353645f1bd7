/*
 * Opens a prop's window when the prop is tapped. Both classes subscribe to their object's tap
 * target in CustomAwake, and a tap must pass the touch test before Show; only DisplayView also
 * asks whether the run is ending.
 */
#include "station/windows/DisplayView.h"

#include "station/windows/PropTap.h"
#include "station/windows/WindowView.h"

namespace quelvar {

void DisplayView::SetWindowView(WindowView* window) {
    _windowView = window;
}

void DisplayViewController::SetWindowView(WindowView* window) {
    _windowView = window;
}

void DisplayView::ShowWindowView() {
    // Held weakly, so a window destroyed since it was set reads as null and the tap does nothing.
    auto* window = _windowView.Get();
    if (!window || !IsFirstTouchOffInterface()) return;
    if (IsRunEnding()) return;
    window->Show();
}

void DisplayView::CustomAwake() {
    ListenToPropTaps<&DisplayView::OnPropTapped>(*this, Object());
}

void DisplayViewController::CustomAwake() {
    ListenToPropTaps<&DisplayViewController::OnPropTapped>(*this, Object());
}

void DisplayViewController::OnPropTapped() {
    auto* window = _windowView.Get();
    if (window && IsFirstTouchOffInterface()) window->Show();
}

} // namespace quelvar
