#pragma once

#include "main/GameTypes.h"

namespace quelvar {

namespace platform {
class AssetDatabase;
class Engine;
class IInput;
} // namespace platform

// Every scene and template of the game. The database and the input must
// outlive the engine's scenes.
void RegisterGameScenes(platform::Engine& engine, platform::AssetDatabase& assets,
                        const platform::IInput& input);

} // namespace quelvar
