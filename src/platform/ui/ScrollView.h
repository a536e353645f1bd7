#pragma once

#include "platform/ui/UiEvent.h"
#include "platform/ui/Widget.h"

namespace quelvar::platform {

enum class ScrollAxis { Horizontal, Vertical };

// A clipped viewport (the scroll view's own rectangle) over its content widget, moved by
// dragging and by the wheel. Positions are normalised: horizontally 0 shows the left edge and
// 1 the right; vertically 1 shows the top and 0 the bottom.
class ScrollView : public Widget {
public:
    // How far one wheel step moves the content, in reference pixels.
    static constexpr float WHEEL_STEP = 60.0f;
    // Content bigger than the view by no more than this still fits.
    static constexpr float FIT_TOLERANCE = 0.01f;

    explicit ScrollView(std::string name = {}, platform::Rect rect = {});

    bool Horizontal = false;
    bool Vertical = true;
    // Raised with the new normalised position after it changed.
    UiEvent<Point> OnValueChanged;

    // The widget to put the scrolled children in; at each layout it takes the size its
    // children cover.
    Widget& Content() const { return *_content; }

    float HorizontalPosition() const { return _position.X; }
    float VerticalPosition() const { return _position.Y; }
    // Clamped to [0, 1].
    void SetHorizontalPosition(float position) { SetPosition({position, _position.Y}); }
    void SetVerticalPosition(float position) { SetPosition({_position.X, position}); }

    // Whether the content is wider (taller) than the view by more than FIT_TOLERANCE.
    bool NeedsScrolling(ScrollAxis axis) const;

    bool TakesDrags() const override { return true; }
    void BeginDrag(Point point) override;
    void Drag(Point point) override;
    bool Scroll(float wheelDelta) override;

protected:
    void LayoutSelf(IRenderer& renderer) override;

private:
    float Overflow(ScrollAxis axis) const;
    void SetPosition(Point position);
    void PlaceContent();

    Widget* _content;
    Point _position{0, 1};
    Point _dragStart;
    Point _dragStartPosition;
};

} // namespace quelvar::platform
