#pragma once

#include "core/flow/LoadingObscurerController.h"

namespace quelvar {

namespace platform {
class SceneObject;
}

// Makes the object a loading curtain: a full-screen layer at the sort order,
// its animator with the four states and the controller over them. Starts uncovered.
LoadingObscurerController& BuildLoadingObscurer(platform::SceneObject& object,
                                                LoadingObscurerController::Settings settings, int sortOrder);

} // namespace quelvar
