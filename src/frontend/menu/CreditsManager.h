#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

#include <vector>

namespace quelvar {

// The credits slideshow: one screen after another on game time, stopping on the last, with a skip
// widget that turns once per screen.
class CreditsManager : public platform::Component {
public:
    std::vector<platform::Weak<platform::SceneObject>> creditsScreens;
    float timer = 4;
    // Turned by its rotation; none leaves nothing to turn.
    platform::Weak<platform::Image> SkipButton;

    // Activates exactly that screen.
    void ShowScreen(int index);
    // The next frame advances.
    void Skip() { _time = timer; }
    // Restarts the screen's time; stays on the first.
    void ShowPrevious();

    int CurrentScreen() const { return currentScreen; }
    float Time() const { return _time; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _time = 0;
    int currentScreen = 0;
};

} // namespace quelvar
