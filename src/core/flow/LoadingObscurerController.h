#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

#include <string>

namespace quelvar {

class SceneSettings;

namespace platform {
class Animator;
}

// The full-screen loading curtain, driven by the animator on its object. The
// clips of the visible and the hidden state carry their states' names: the
// routines compare clip names with them.
class LoadingObscurerController : public platform::Component {
public:
    struct Settings {
        std::string ObscurerShowStateName = "LoadingObscurer_Show";
        std::string ObscurerVisibleStateName = "LoadingObscurer_Visible";
        std::string ObscurerHideStateName = "LoadingObscurer_Hide";
        std::string ObscurerHiddenStateName = "LoadingObscurer_Hidden";

        void Read(const SceneSettings& settings);
    };

    explicit LoadingObscurerController(Settings settings) : _settings(std::move(settings)) {}

    const Settings& StateNames() const { return _settings; }

    // Cover and uncover the screen; the caller waits for the routine.
    platform::Routine ShowObscurer();
    platform::Routine HideObscurer();
    void InstantlyShowObscurer();
    void InstantlyHideObscurer();

    // Switches to the start state and ends once the finish state's clip plays on
    // layer 0, or at once when nothing plays there. The first look comes before
    // the animator has applied the switch.
    platform::Routine PlayAnimUntil(std::string startState, std::string finishState);

private:
    // None, after an error, when the object has no animator.
    platform::Animator* CheckAnimatorInitialization();

    Settings _settings;
    platform::Weak<platform::Animator> _animator;
    bool _initialized = false;
};

} // namespace quelvar
