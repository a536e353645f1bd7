#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/math/Vector.h"

namespace quelvar {

namespace platform {
class SceneObject;
}

class MusicManager;
class PlanetLandingController;

// The full-screen landing: a starry sky, the planet picked by its index and
// the station coming down onto it. Built inactive; the night activates it.
PlanetLandingController& BuildPlanetLanding(platform::SceneObject& object, platform::Weak<MusicManager> music,
                                            platform::Vector2 aspectRatioMaxForNormalScreens);

} // namespace quelvar
