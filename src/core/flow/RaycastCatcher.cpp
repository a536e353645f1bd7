/*
 * Turns pointer blocking on an image on and off and passes clicks on it to the current listener.
 */
#include "core/flow/RaycastCatcher.h"

#include "platform/log/Log.h"

namespace quelvar {

void RaycastCatcher::SetCatchingRaycasts(bool catchingRaycasts, ClickAwayListener windowView) {
    if (auto* image = _image.Get()) image->BlocksPointer = catchingRaycasts;
    // Dropping the listener when catching ends keeps a later click from reaching a closed window.
    _clickAwayListener = catchingRaycasts ? std::move(windowView) : ClickAwayListener();
}

void RaycastCatcher::SendOnClickAway() {
    // A blocked click is dropped without the warning; the listener stays for when the block is
    // lifted.
    if (_clickAwayBlocked) return;
    if (_clickAwayListener) {
        _clickAwayListener();
    } else {
        platform::Log::Warning("Raycast Catcher issued ClickAway but there was no objects listening for it.");
    }
}

bool RaycastCatcher::IsBlockingRaycasts() const {
    const auto* image = _image.Get();
    return image && image->BlocksPointer;
}

} // namespace quelvar
