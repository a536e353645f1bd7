/*
 * Keeps a value between 0 and 1 in step with a handle and a fill image. A press or drag becomes a
 * share of the handle's travel and goes through SetValue to Set, which stores the value, places
 * the handle and fill and then notifies if asked. Layout places them again, because the handle's
 * size and offset depend on the track's current size.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

namespace quelvar::platform {

namespace {
bool IsReversed(SliderDirection direction) {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::BottomToTop;
}
} // namespace

Slider::Slider(std::string name, platform::Rect rect) : Image(std::move(name), rect) {}

void Slider::SetHandleSize(float size) {
    _handleSize = std::clamp(size, 0.0f, 1.0f);
    PlaceHandle();
}

void Slider::Drag(Point point) {
    if (!IsInteractableInHierarchy()) return;
    const platform::Rect screen = ScreenRect();
    const float length = IsHorizontal() ? screen.Width : screen.Height;
    const float travel = length * (1.0f - _handleSize);
    // A handle as long as the track has nowhere to go, and the division below needs a travel above
    // zero.
    if (travel <= 0) return;
    // The handle's centre follows the pointer.
    const float along = (IsHorizontal() ? point.X - screen.X : point.Y - screen.Y) - length * _handleSize / 2;
    // On a track 200 long with a handle size of 0.1 the travel is 180, so a pointer 100 along
    // gives (100 - 10) / 180 = 0.5.
    const float share = std::clamp(along / travel, 0.0f, 1.0f);
    SetValue(IsReversed(Direction) ? 1.0f - share : share);
}

void Slider::LayoutSelf(IRenderer&) {
    PlaceHandle();
}

void Slider::Set(float value, bool notify) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == _value) return;
    _value = value;
    PlaceHandle();
    if (notify) OnValueChanged.Invoke(value);
}

void Slider::PlaceHandle() {
    if (auto* fill = FillImage.Get()) fill->SetFillAmount(_value);
    Widget* handle = Handle.Get();
    if (!handle) return;
    const float share = IsReversed(Direction) ? 1.0f - _value : _value;
    if (IsHorizontal()) {
        handle->Rect.Width = Rect.Width * _handleSize;
        handle->Rect.X = (Rect.Width - handle->Rect.Width) * share;
    } else {
        handle->Rect.Height = Rect.Height * _handleSize;
        handle->Rect.Y = (Rect.Height - handle->Rect.Height) * share;
    }
}

} // namespace quelvar::platform
