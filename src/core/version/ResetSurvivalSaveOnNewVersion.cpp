#include "core/version/ResetSurvivalSaveOnNewVersion.h"

#include "core/base/IBoolFlag.h"
#include "core/save/SaveEvent.h"
#include "platform/log/Log.h"

namespace quelvar {

void ResetSurvivalSaveOnNewVersion::CheckIfShouldDeleteSurvivalSave() {
    // Unwired scene settings are broken data, not a reason to stop the menu.
    if (!_isContinueAvailableVariable || !_globalGameDataSaveEvent) {
        platform::Log::Error("{0} lacks its continue flag or its save event", Describe());
        return;
    }
    if (_isContinueAvailableVariable->Get() &&
        _globalGameDataSaveEvent->SaveVersion() == _saveVersionThatShouldBeDeleted)
        _isContinueAvailableVariable->Set(false);
}

} // namespace quelvar
