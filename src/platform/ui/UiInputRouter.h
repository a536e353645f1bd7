#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/ui/Widget.h"

namespace quelvar::platform {

class IInput;
class UiRoot;

// Delivers a frame's pointer changes and scripted taps to the interface; the frame loop calls
// it once a frame after the input's BeginFrame. A widget is clicked when the pointer is
// released over the widget it was pressed on; scripted widget taps click at once.
class UiInputRouter {
public:
    void Route(const IInput& input, UiRoot& root);

private:
    Weak<Widget> _pressed;
};

} // namespace quelvar::platform
