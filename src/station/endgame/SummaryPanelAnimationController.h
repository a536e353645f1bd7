#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

#include <string>

namespace quelvar {

namespace platform {
class Animator;
}

// The show animation of one summary panel.
class SummaryPanelAnimationController : public platform::Component {
public:
    struct Settings {
        std::string ShowAnimationName = "Show";
        std::string VisibleStateName = "Visible";
        platform::Weak<platform::Animator> Animator;
        bool ShowOnEnable = false;
    };

    explicit SummaryPanelAnimationController(Settings settings) : _settings(std::move(settings)) {}

    // Plays the show state and ends once the animator reaches the visible state; at once without one.
    platform::Routine RunShowAnimation();

protected:
    void OnEnable() override;

private:
    Settings _settings;
};

} // namespace quelvar
