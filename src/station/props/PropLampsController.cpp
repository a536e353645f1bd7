/*
 * Sets a prop's lamps from its rule on awake and at each notification from the list it subscribes
 * to.
 */
#include "station/props/PropLampsController.h"

#include "station/lamps/ComputerLampsListenerList.h"

namespace quelvar {

using Callback = ComputerLampsListenerList::OnLampsUpdate;

void PropLampsController::CustomAwake() {
    if (_list) _list->RegisterOnLampsUpdate(Callback::Bind<&PropLampsController::UpdateLampColor>(*this));
    UpdateLampColor();
}

void PropLampsController::CustomTeardown() {
    // A binding of the same method and object equals the one registered on awake.
    if (_list) _list->UnregisterOnLampsUpdate(Callback::Bind<&PropLampsController::UpdateLampColor>(*this));
}

void PropLampsController::UpdateLampColor() {
    if (_rule) _lamps.SetLampBasedOnState(_rule());
}

} // namespace quelvar
