#include "station/cursor/HandCursor.h"

namespace quelvar {

void HandCursor::SetMouseCursorVisible(bool visible) {
    _mouseCursorVisible = visible;
    if (!visible) _cursorLocked = false;
}

} // namespace quelvar
