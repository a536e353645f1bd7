#pragma once

#include "core/base/Singleton.h"

namespace quelvar {

// The persistent on-screen hand cursor.
class HandCursor : public Singleton<HandCursor> {
public:
    bool MouseCursorVisible() const { return _mouseCursorVisible; }
    // Hiding also releases any cursor lock.
    void SetMouseCursorVisible(bool visible);
    bool CursorLocked() const { return _cursorLocked; }
    void SetCursorLocked(bool locked) { _cursorLocked = locked; }

private:
    bool _mouseCursorVisible = true;
    bool _cursorLocked = false;
};

} // namespace quelvar
