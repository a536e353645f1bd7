#pragma once

#include "core/base/TZBehaviour.h"

namespace quelvar {

class SaveEvent;

// Resets every member of one save file to its initial data when its scene starts running.
class ResetSystem : public TZBehaviour {
public:
    explicit ResetSystem(SaveEvent* resetSaveEvent) : _resetSaveEvent(resetSaveEvent) {}

protected:
    void CustomUpdate() override;

private:
    SaveEvent* _resetSaveEvent;
    bool _done = false;
};

} // namespace quelvar
