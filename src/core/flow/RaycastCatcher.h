#pragma once

#include "platform/lifetime/Delegate.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace quelvar {

// The full-screen click catcher under an open window: a click beside the
// window reaches the window's click-away operation.
class RaycastCatcher : public platform::Component {
public:
    // The open window's click-away operation.
    using ClickAwayListener = platform::Delegate<void()>;

    explicit RaycastCatcher(platform::Weak<platform::Image> image) : _image(image) {}

    // The listener becomes the window when catching, none otherwise.
    void SetCatchingRaycasts(bool catchingRaycasts, ClickAwayListener windowView);
    void SetClickawayBlocked(bool block) { _clickAwayBlocked = block; }
    // Bound to a click on the catcher.
    void SendOnClickAway();
    bool IsBlockingRaycasts() const;

private:
    platform::Weak<platform::Image> _image;
    ClickAwayListener _clickAwayListener;
    bool _clickAwayBlocked = false;
};

} // namespace quelvar
