#pragma once

#include <string>

namespace quelvar {

class AlertPanel;
class AnimationAction;
class CharacterList;
class CrewList;
class HintAnnouncer;

namespace platform {
class Image;
class SceneObject;
struct AnimatorLayer;
} // namespace platform

struct RunPanels {
    HintAnnouncer* Hints = nullptr;
    quelvar::CrewList* CrewList = nullptr;
    quelvar::AlertPanel* AlertPanel = nullptr;
};

// The hint display, the crew list and the alarm frame of the scavenge screen.
RunPanels BuildRunPanels(platform::SceneObject& hud, CharacterList* crew);

// An image whose transparency rises to high and back while the object's new animator plays
// state; a bridge raises the returned action to play it.
AnimationAction& AddAlphaBlink(platform::SceneObject& object, platform::Image& image,
                               const platform::AnimatorLayer& states, const std::string& state, float high);

} // namespace quelvar
