#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
class Scene;
class SceneObject;
} // namespace platform

// The menu's review prompt and its panel, the store sign-in and, in development builds, the
// screenshot tool; the last two are made once and kept for the process.
void BuildMenuServices(platform::Scene& scene, const platform::AssetDatabase& assets);

// The credits slideshow, opened by the given opener's clicks; returns the panel's object.
platform::SceneObject& BuildCreditsPanel(platform::Scene& scene);

} // namespace quelvar
