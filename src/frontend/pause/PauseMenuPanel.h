#pragma once

namespace quelvar {

namespace platform {
class SceneObject;
}

// The pause menu's template: the component, its hidden panel (resume, quit to
// the menu, and the restart button, a child object of its own so that it can
// be hidden outside the scavenge phase).
void BuildPauseMenu(platform::SceneObject& root);

} // namespace quelvar
