#pragma once

#include "core/base/TZBehaviourSingleton.h"
#include "core/framework/IManager.h"

namespace quelvar::framework {

// Managers of the in-house library that hold nothing yet; a scene may add them
// so that code can find them by type.
class AnalyticsManager : public TZBehaviourSingleton<AnalyticsManager>, public IManager {};
class AudioManager : public TZBehaviourSingleton<AudioManager>, public IManager {};
class InputManager : public TZBehaviourSingleton<InputManager>, public IManager {};
class PackageManager : public TZBehaviourSingleton<PackageManager>, public IManager {};
class PlatformManager : public TZBehaviourSingleton<PlatformManager>, public IManager {};

} // namespace quelvar::framework
