/*
 * Decides whether the current first touch may reach the scene's props.
 */
#include "station/windows/PropTap.h"

#include "platform/input/IInput.h"
#include "platform/ui/UiRoot.h"

namespace quelvar {

bool IsFirstTouchOffInterface() {
    const auto* input = platform::IInput::Current();
    const auto touch = input ? input->FirstTouch() : std::nullopt;
    // No input or no touch means no; without an interface root, a touch counts as off the
    // interface.
    if (!touch) return false;
    auto* screen = platform::UiRoot::Current();
    return !screen || !screen->IsPointerOverUi(*touch);
}

} // namespace quelvar
