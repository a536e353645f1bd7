#include "core/version/ResetSurvivalSaveOnNewVersion.h"

#include "core/save/SaveEvent.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/log/Log.h"

namespace quelvar {

void ResetSurvivalSaveOnNewVersion::CheckIfShouldDeleteSurvivalSave() {
    // Unwired scene settings are broken data, not a reason to stop the menu.
    if (!_isContinueAvailableVariable || !_globalGameDataSaveEvent) {
        platform::Log::Error("{0} lacks its continue flag or its save event", Describe());
        return;
    }
    if (_isContinueAvailableVariable->Value &&
        _globalGameDataSaveEvent->SaveVersion() == _saveVersionThatShouldBeDeleted)
        _isContinueAvailableVariable->Value = false;
}

} // namespace quelvar
