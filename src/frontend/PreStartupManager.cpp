/*
 * Leaves the first scene by loading the startup scene in single mode, which replaces the open
 * ones.
 */
#include "frontend/PreStartupManager.h"

#include "core/flow/SceneNames.h"
#include "platform/scene/SceneManager.h"

namespace quelvar {

void PreStartupManager::LoadStartup() {
    platform::SceneManager::Instance().LoadScene(SceneNames::STARTUP, platform::LoadSceneMode::Single);
}

} // namespace quelvar
