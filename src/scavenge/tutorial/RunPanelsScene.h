#pragma once

namespace quelvar {

class AlertPanel;
class CharacterList;
class CrewList;
class HintAnnouncer;

namespace platform {
class SceneObject;
}

struct RunPanels {
    HintAnnouncer* Hints = nullptr;
    quelvar::CrewList* CrewList = nullptr;
    quelvar::AlertPanel* AlertPanel = nullptr;
};

// The hint display, the crew list and the alarm frame of the scavenge screen.
RunPanels BuildRunPanels(platform::SceneObject& hud, CharacterList* crew);

} // namespace quelvar
