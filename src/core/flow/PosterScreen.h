#pragma once

namespace quelvar {

namespace platform {
class SceneObject;
}

// Gives a loading screen its poster view and the poster choice. Every
// loading screen shows the posters of content/scenes/Loading.json.
void BuildPosterScreen(platform::SceneObject& screen, int sortOrder);

} // namespace quelvar
