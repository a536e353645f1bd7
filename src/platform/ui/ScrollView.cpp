/*
 * Turns drags, wheel steps and direct position changes into one normalised position and derives
 * the content widget's offset from it. Moves go through SetPosition, which clamps and stores the
 * position, places the content and then raises OnValueChanged. Layout measures the content from
 * its visible children and places it again, so the position survives a change of size while the
 * offset is recomputed. Dividing by the overflow turns pixels into position, and NeedsScrolling
 * must hold before such a division.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <limits>

namespace quelvar::platform {

ScrollView::ScrollView(std::string name, platform::Rect rect)
    : Widget(std::move(name), rect), _content(&AddChild<Widget>("Content")) {
    // The view takes presses on its empty parts too, so the whole list can be dragged.
    BlocksPointer = true;
    ClipsChildren = true;
}

float ScrollView::Overflow(ScrollAxis axis) const {
    return axis == ScrollAxis::Horizontal ? _content->Rect.Width - Rect.Width
                                          : _content->Rect.Height - Rect.Height;
}

bool ScrollView::NeedsScrolling(ScrollAxis axis) const {
    // Sizes are floats: a content authored 0.01 taller than its view must not count as more.
    const float view = axis == ScrollAxis::Horizontal ? Rect.Width : Rect.Height;
    // Four float steps at the view's size: for a view 1000 high this adds about 0.0005 to
    // FIT_TOLERANCE.
    const float rounding = 4 * std::numeric_limits<float>::epsilon() * std::max(1.0f, view);
    return Overflow(axis) > FIT_TOLERANCE + rounding;
}

void ScrollView::BeginDrag(Point point) {
    _dragStart = point;
    _dragStartPosition = _position;
}

void ScrollView::Drag(Point point) {
    if (!IsInteractableInHierarchy()) return;
    Point position = _position;
    // The content follows the pointer: dragging up shows what lies further down.
    if (Horizontal && NeedsScrolling(ScrollAxis::Horizontal))
        position.X = _dragStartPosition.X - (point.X - _dragStart.X) / Overflow(ScrollAxis::Horizontal);
    // Measured from the start of the drag, not from the last call, so clamping at an end loses
    // nothing when the pointer comes back. With an overflow of 200, dragging up by 50 from
    // position 1 gives 0.75.
    if (Vertical && NeedsScrolling(ScrollAxis::Vertical))
        position.Y = _dragStartPosition.Y + (point.Y - _dragStart.Y) / Overflow(ScrollAxis::Vertical);
    SetPosition(position);
}

bool ScrollView::Scroll(float wheelDelta) {
    if (!IsInteractableInHierarchy()) return false;
    if (Vertical && NeedsScrolling(ScrollAxis::Vertical)) {
        // A positive delta moves towards the top; with an overflow of 300, a delta of 1 moves the
        // position by 60 / 300 = 0.2.
        SetVerticalPosition(_position.Y + wheelDelta * WHEEL_STEP / Overflow(ScrollAxis::Vertical));
        // Reported as used even at an end of the range, so the router does not pass the wheel on
        // to an ancestor.
        return true;
    }
    if (Horizontal && NeedsScrolling(ScrollAxis::Horizontal)) {
        SetHorizontalPosition(_position.X - wheelDelta * WHEEL_STEP / Overflow(ScrollAxis::Horizontal));
        return true;
    }
    return false;
}

void ScrollView::LayoutSelf(IRenderer&) {
    // The content is as big as what its children cover.
    Size covered;
    for (const auto& child : _content->Children()) {
        if (!child->Visible) continue;
        covered.Width = std::max(covered.Width, child->Rect.X + child->Rect.Width);
        covered.Height = std::max(covered.Height, child->Rect.Y + child->Rect.Height);
    }
    // The size must be set before PlaceContent, which reads it through Overflow.
    _content->Rect.Width = covered.Width;
    _content->Rect.Height = covered.Height;
    PlaceContent();
}

void ScrollView::SetPosition(Point position) {
    position = {std::clamp(position.X, 0.0f, 1.0f), std::clamp(position.Y, 0.0f, 1.0f)};
    if (position == _position) return;
    _position = position;
    PlaceContent();
    OnValueChanged.Invoke(_position);
}

void ScrollView::PlaceContent() {
    // The max keeps content smaller than the view at the left and top edges. An overflow of 200
    // gives Y 0 at position 1 and -200 at position 0.
    _content->Rect.X = -std::max(0.0f, Overflow(ScrollAxis::Horizontal)) * _position.X;
    _content->Rect.Y = -std::max(0.0f, Overflow(ScrollAxis::Vertical)) * (1.0f - _position.Y);
}

} // namespace quelvar::platform
