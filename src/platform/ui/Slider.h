#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEvent.h"

namespace quelvar::platform {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value from 0 to 1 set by pressing or dragging along the track (the image itself); the
// handle (any widget) is placed at the value and the fill image filled to it. HandleSize is the
// handle's share of the track, as on a scrollbar.
class Slider : public Image {
public:
    explicit Slider(std::string name = {}, platform::Rect rect = {});

    SliderDirection Direction = SliderDirection::LeftToRight;
    Weak<Widget> Handle;
    // Shows the value as its fill amount (a progress bar).
    Weak<Image> FillImage;
    // Raised with the new value after every change made by the pointer or SetValue.
    UiEvent<float> OnValueChanged;

    float Value() const { return _value; }
    // Clamped to [0, 1].
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }

    float HandleSize() const { return _handleSize; }
    void SetHandleSize(float size);

    bool IsHorizontal() const {
        return Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft;
    }

    bool TakesDrags() const override { return true; }
    void BeginDrag(Point point) override { Drag(point); }
    void Drag(Point point) override;

protected:
    void LayoutSelf(IRenderer& renderer) override;

private:
    void Set(float value, bool notify);
    void PlaceHandle();

    float _value = 0;
    float _handleSize = 0.1f;
};

} // namespace quelvar::platform
