#pragma once

#include "platform/scene/Component.h"

namespace quelvar {

// The component of the game's first scene: it hands over to "Startup".
class PreStartupManager : public platform::Component {
public:
    // Loads "Startup" in place of every open scene.
    void LoadStartup();
};

} // namespace quelvar
