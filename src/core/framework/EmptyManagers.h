#pragma once

#include "core/base/TZBehaviourSingleton.h"

namespace quelvar::framework {

// Managers of the in-house library that hold nothing yet; a scene may add them
// so that code can find them by type.
class AnalyticsManager : public TZBehaviourSingleton<AnalyticsManager> {};
class AudioManager : public TZBehaviourSingleton<AudioManager> {};
class InputManager : public TZBehaviourSingleton<InputManager> {};
class PackageManager : public TZBehaviourSingleton<PackageManager> {};
class PlatformManager : public TZBehaviourSingleton<PlatformManager> {};

} // namespace quelvar::framework
