#pragma once

#include "core/flow/DisplayPoster.h"

namespace quelvar {

namespace platform {
class Image;
class SceneObject;
} // namespace platform

// Gives a loading screen its three poster views (plain, mission and
// tutorial) and the poster choice, which may mirror the background. Every
// loading screen shows the posters of content/scenes/Loading.json.
void BuildPosterScreen(platform::SceneObject& screen, int sortOrder, platform::Image& background,
                       DisplayPoster::Links links);

} // namespace quelvar
