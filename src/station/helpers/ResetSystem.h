#pragma once

#include "core/base/TZBehaviour.h"

#include <functional>
#include <utility>

namespace quelvar {

class SaveEvent;

// Resets every member of one save file to its initial data when its scene starts running;
// then the optional action sets what the fresh data must start from.
class ResetSystem : public TZBehaviour {
public:
    explicit ResetSystem(SaveEvent* resetSaveEvent, std::function<void()> afterReset = {})
        : _resetSaveEvent(resetSaveEvent), _afterReset(std::move(afterReset)) {}

protected:
    void CustomUpdate() override;

private:
    SaveEvent* _resetSaveEvent;
    std::function<void()> _afterReset;
    bool _done = false;
};

} // namespace quelvar
