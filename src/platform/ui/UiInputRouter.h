#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/ui/Widget.h"

namespace quelvar::platform {

class IInput;
class UiRoot;

// Delivers a frame's pointer changes, drags, wheel and scripted taps to the interface; the
// frame loop calls it once a frame after the input's BeginFrame. A widget is clicked when the
// pointer is released over the widget it was pressed on; scripted widget taps click at once.
// The widget under the pointer hears it enter and leave, and the cursor follows the pointer.
// The frame's typing goes to the focused widget, after the taps (a tap on a field focuses it).
class UiInputRouter {
public:
    void Route(const IInput& input, UiRoot& root);

private:
    void Press(Widget* hit, Point position);
    void Release(Widget* hit, Point position);
    void Hover(Widget* hit);

    Weak<Widget> _pressed;
    Weak<Widget> _dragged;
    Weak<Widget> _hovered;
};

} // namespace quelvar::platform
