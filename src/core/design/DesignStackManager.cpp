/*
 * Ties the log to the component's lifetime: the one flag read from the scene settings decides both
 * the opening on Awake and the closing on OnDestroy.
 */
#include "core/design/DesignStackManager.h"

#include "core/design/DesignStack.h"
#include "core/flow/SceneSettings.h"

namespace quelvar {

void DesignStackManager::Settings::Read(const SceneSettings& settings) {
    settings.Read("_enableDesignStack", _enableDesignStack);
}

void DesignStackManager::Awake() {
    if (_settings._enableDesignStack) DesignStack::Initialize();
}

void DesignStackManager::OnDestroy() {
    if (_settings._enableDesignStack) DesignStack::Close();
}

} // namespace quelvar
