/*
 * Runs the save reset and then the optional follow-up, once, on the first update.
 */
#include "station/helpers/ResetSystem.h"

#include "core/save/SaveEvent.h"

namespace quelvar {

void ResetSystem::CustomUpdate() {
    if (_done) return;
    _done = true;
    if (_resetSaveEvent) _resetSaveEvent->ResetGame();
    if (_afterReset) _afterReset();
}

} // namespace quelvar
