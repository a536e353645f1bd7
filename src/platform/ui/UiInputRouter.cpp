/*
 * Turns one frame of input into calls on the widget tree in a fixed order: scripted taps, pointer
 * changes, typing, the confirming key or pad button, the held drag, the wheel, then hover and the
 * cursor. A press remembers the widget under it and the nearest one up the tree that takes drags;
 * the release ends the drag and taps if it lands on the pressed widget. These are remembered
 * weakly, since handlers may destroy widgets between frames.
 */
#include "platform/ui/UiInputRouter.h"

#include "platform/input/IInput.h"
#include "platform/log/Log.h"
#include "platform/ui/UiRoot.h"

namespace quelvar::platform {

namespace {
// The search starts at the hit widget itself, so a child that takes no drags lets the scroll view
// around it be dragged; null when no ancestor takes them either.
Widget* DragTargetOf(Widget* widget) {
    while (widget && !widget->TakesDrags())
        widget = widget->Parent();
    return widget;
}
} // namespace

void UiInputRouter::Route(const IInput& input, UiRoot& root) {
    for (const auto& path : input.WidgetTaps()) {
        if (!root.TapWidget(path)) Log::Warning("Scripted tap on \"{0}\" found no widget to click", path);
    }
    for (const auto& change : input.PointerChanges()) {
        Widget* hit = root.HitTest(change.Position);
        if (change.Pressed) {
            // A press elsewhere takes the focus from a text field; the field's own click gives it back.
            if (!hit || !hit->TakesText()) root.SetFocus(nullptr);
            Press(hit, change.Position);
        } else {
            Release(hit, change.Position);
        }
    }
    if (auto* focused = root.Focused(); focused && !input.TypedText().empty())
        focused->Type(input.TypedText());
    // A focused field takes Return itself.
    if (auto* selected = root.Selected();
        selected && !root.Focused() &&
        (input.KeyPressed(Key::Return) || input.AnyPadButtonPressed(PadButton::South)))
        selected->Tap();
    const Point pointer = input.PointerPosition();
    if (input.PointerHeld()) {
        if (auto* dragged = _dragged.Get()) dragged->Drag(pointer);
    }
    if (input.WheelDelta() != 0) {
        // The wheel climbs from the widget under the pointer until one reports that it used it, so
        // a list that fits its view leaves the wheel to an outer one.
        for (Widget* widget = root.HitTest(pointer); widget; widget = widget->Parent()) {
            if (widget->Scroll(input.WheelDelta())) break;
        }
    }
    Hover(root.HitTest(pointer));
    root.MoveCursor(pointer);
}

void UiInputRouter::Press(Widget* hit, Point position) {
    _pressed = hit;
    _dragged = DragTargetOf(hit);
    if (auto* dragged = _dragged.Get()) dragged->BeginDrag(position);
}

void UiInputRouter::Release(Widget* hit, Point position) {
    if (auto* dragged = _dragged.Get()) dragged->Drag(position);
    const bool sameWidget = hit && hit == _pressed.Get();
    // Cleared before the tap, so its handlers run with no press or drag still under way.
    _pressed.Reset();
    _dragged.Reset();
    if (sameWidget) hit->Tap();
}

void UiInputRouter::Hover(Widget* hit) {
    Widget* hovered = _hovered.Get();
    if (hit == hovered) return;
    _hovered = hit;
    if (hovered) hovered->OnPointerExit.Invoke();
    if (hit) hit->OnPointerEnter.Invoke();
}

} // namespace quelvar::platform
