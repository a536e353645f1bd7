#pragma once

#include "core/flow/LoadingManager.h"

namespace quelvar {

// The game's own steps of a scene change: the survival scheduler marked as
// read from a save, the hand cursor hidden, the hunt's ship waited for.
LoadingGameSteps GameLoadingSteps();

} // namespace quelvar
