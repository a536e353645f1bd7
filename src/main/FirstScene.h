#pragma once

#include "platform/scene/SceneManager.h"

namespace quelvar {

inline constexpr const char* FIRST_SCENE = "Title";

// Registers the scene the game opens on.
void RegisterFirstScene(platform::SceneManager& scenes);

} // namespace quelvar
