#pragma once

#include "core/flow/DisplayPoster.h"

#include <vector>

namespace quelvar {

class TZAsset;

namespace platform {
class AssetDatabase;
class Engine;
class IInput;
class SceneManager;
} // namespace platform

// The scenes from start-up to the menu and the templates of the persistent
// services. The database and the input must outlive the engine's scenes.
void RegisterFlowScenes(platform::Engine& engine, platform::AssetDatabase& assets,
                        const platform::IInput& input);

void RegisterStartupScene(platform::SceneManager& scenes, const platform::AssetDatabase& assets);
// The loading screens' posters: the running mission's and the tutorial flag.
DisplayPoster::Links PosterLinks(const platform::AssetDatabase& assets);
void RegisterOpeningScene(platform::SceneManager& scenes, const platform::IInput& input,
                          DisplayPoster::Links posters = {}, std::vector<TZAsset*> references = {});
void RegisterLoadingScene(platform::SceneManager& scenes, DisplayPoster::Links posters = {});

} // namespace quelvar
