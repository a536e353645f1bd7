/*
 * Builds the failure that SceneService::Get raises when no live manager is installed, naming both
 * the manager and the operation.
 */
#include "graph/runtime/SceneService.h"

#include "platform/errors/EngineException.h"

#include <fmt/format.h>

namespace quelvar {

void ThrowSceneServiceMissing(std::string_view managerName, std::string_view operation) {
    throw platform::EngineException(
        fmt::format("There is no {0} in the scene, so {1} is not available", managerName, operation));
}

} // namespace quelvar
