#pragma once

#include "core/base/TZBehaviour.h"

namespace quelvar {

class IBoolFlag;
class SaveEvent;

// Abandons the survival run of an outdated save version: after the
// lifetime-data file is loaded, clears the continue flag when that file was
// written with the save version marked for deletion. No file is deleted.
class ResetSurvivalSaveOnNewVersion : public TZBehaviour {
public:
    static constexpr int DEFAULT_SAVE_VERSION_THAT_SHOULD_BE_DELETED = 1;

    ResetSurvivalSaveOnNewVersion(
        IBoolFlag* isContinueAvailableVariable, const SaveEvent* globalGameDataSaveEvent,
        int saveVersionThatShouldBeDeleted = DEFAULT_SAVE_VERSION_THAT_SHOULD_BE_DELETED)
        : _isContinueAvailableVariable(isContinueAvailableVariable),
          _globalGameDataSaveEvent(globalGameDataSaveEvent),
          _saveVersionThatShouldBeDeleted(saveVersionThatShouldBeDeleted) {}

    void CheckIfShouldDeleteSurvivalSave();

private:
    IBoolFlag* _isContinueAvailableVariable;
    const SaveEvent* _globalGameDataSaveEvent;
    int _saveVersionThatShouldBeDeleted;
};

} // namespace quelvar
