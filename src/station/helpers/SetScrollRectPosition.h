#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"

namespace quelvar {

namespace platform {
class ScrollView;
class Slider;
} // namespace platform

enum class EScrollbarBehaviour { PERMANANENT_VISIBILITY = 0, AUTO_HIDE = 1, AUTO_DISABLE = 2 };

// A slider that scrolls a scroll view along one direction, and is shown, hidden or disabled
// each frame as the content needs scrolling or not.
class SetScrollRectPosition : public TZBehaviour {
public:
    SetScrollRectPosition(platform::ScrollView* scrollRect, platform::Slider* slider, bool horizontalSlider,
                          EScrollbarBehaviour scrollbarBehaviour);

    // Bound to the slider's value change.
    void ChangeScrollRectPos(float value);
    void SetScrollRectPos(float x, float y);
    void SetSliderValueWithoutUpdatingScrollRect(float x, float y);
    void RefreshScrollBarVisibility();

protected:
    void CustomUpdate() override { RefreshScrollBarVisibility(); }

private:
    // The slider's value mapped to the view's position in the slider's direction, and back.
    float Mapped(float value) const;
    void ShouldReactivate(bool scrollingNeeded);

    platform::Weak<platform::ScrollView> _scrollRect;
    platform::Weak<platform::Slider> _slider;
    bool _horizontalSlider;
    EScrollbarBehaviour _scrollbarBehaviour;
    bool _updateScrollRect = true;
};

} // namespace quelvar
