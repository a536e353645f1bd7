#include "platform/ui/Button.h"

namespace quelvar::platform {

void Button::HandleClick() {
    OnClick.Invoke();
}

} // namespace quelvar::platform
