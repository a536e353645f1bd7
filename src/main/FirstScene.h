#pragma once

#include "platform/scene/SceneManager.h"

namespace quelvar {

inline constexpr const char* FIRST_SCENE = "PreStartup";

// The scene the game opens on: it hands over to "Startup".
void RegisterFirstScene(platform::SceneManager& scenes);

} // namespace quelvar
