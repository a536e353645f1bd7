#include "platform/ui/Button.h"

namespace quelvar::platform {

void Button::HandleClick() {
    OnClick.Invoke();
}

platform::Color Button::DrawColor() const {
    return IsInteractableInHierarchy() ? Color : Color * DISABLED_TINT;
}

} // namespace quelvar::platform
