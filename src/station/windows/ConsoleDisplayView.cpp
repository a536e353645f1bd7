/*
 * Keeps a console's lamp in step with the state its subclass computes. Waking subscribes to the
 * lamps list and sets the lamp once, a notification runs the same update, and teardown
 * unsubscribes.
 */
#include "station/windows/ConsoleDisplayView.h"

#include "station/cursor/CursorTapHereIndicator.h"
#include "station/lamps/ComputerLampsListenerList.h"

namespace quelvar {

using Callback = ComputerLampsListenerList::OnLampsUpdate;

void ConsoleDisplayView::CustomAwake() {
    DisplayView::CustomAwake();
    if (_links.LampsList)
        _links.LampsList->RegisterOnLampsUpdate(Callback::Bind<&ConsoleDisplayView::UpdateLampColor>(*this));
    UpdateLampColor();
}

void ConsoleDisplayView::CustomTeardown() {
    if (_links.LampsList)
        _links.LampsList->UnregisterOnLampsUpdate(
            Callback::Bind<&ConsoleDisplayView::UpdateLampColor>(*this));
}

void ConsoleDisplayView::UpdateLampColor() {
    // Stored as well as shown, so LampState() gives the last computed state, even NONE, which
    // leaves the lamps themselves unchanged.
    _lampState = ComputeLampState();
    _links.ConsoleLamps.SetLampBasedOnState(_lampState);
}

void ConsoleDisplayView::CloseIndicator(int index) const {
    if (auto* hints = _links.CursorIndicator.Get()) hints->CloseIndicator(index);
}

} // namespace quelvar
