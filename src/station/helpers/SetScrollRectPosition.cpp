/*
 * Links a slider and a scroll view along one axis. A slider change moves the view through
 * ChangeScrollRectPos, while SetSliderValueWithoutUpdatingScrollRect moves the slider alone. The
 * two paths share _updateScrollRect, which stops the second from setting off the first.
 * Separately, each update asks the view whether it needs scrolling and adjusts the slider to
 * match.
 */
#include "station/helpers/SetScrollRectPosition.h"

#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

#include <algorithm>
#include <stdexcept>

namespace quelvar {

using platform::ScrollAxis;
using platform::SliderDirection;

SetScrollRectPosition::SetScrollRectPosition(platform::ScrollView* scrollRect, platform::Slider* slider,
                                             bool horizontalSlider, EScrollbarBehaviour scrollbarBehaviour)
    : _scrollRect(scrollRect), _slider(slider), _horizontalSlider(horizontalSlider),
      _scrollbarBehaviour(scrollbarBehaviour) {
    if (slider) {
        slider->OnValueChanged.AddListener(
            platform::UiEvent<float>::Listener::Bind<&SetScrollRectPosition::ChangeScrollRectPos>(*this));
    }
}

float SetScrollRectPosition::Mapped(float value) const {
    const auto* slider = _slider.Get();
    const SliderDirection start =
        _horizontalSlider ? SliderDirection::LeftToRight : SliderDirection::TopToBottom;
    const float from = slider && slider->Direction == start ? 1.0f : 0.0f;
    return std::clamp(from - value, 0.0f, 1.0f);
}

void SetScrollRectPosition::ChangeScrollRectPos(float value) {
    // The one slider value is passed for both axes; SetScrollRectPos uses just the one this slider
    // serves.
    if (_updateScrollRect) SetScrollRectPos(value, value);
}

void SetScrollRectPosition::SetScrollRectPos(float x, float y) {
    auto* view = _scrollRect.Get();
    if (!view) return;
    if (_horizontalSlider) {
        view->SetHorizontalPosition(Mapped(x));
    } else {
        view->SetVerticalPosition(Mapped(y));
    }
}

void SetScrollRectPosition::SetSliderValueWithoutUpdatingScrollRect(float x, float y) {
    auto* slider = _slider.Get();
    if (!slider) return;
    // SetValue may notify ChangeScrollRectPos before it returns, so the flag must be down for the
    // whole call, or the view would be moved in turn.
    _updateScrollRect = false;
    slider->SetValue(slider->Interactable ? Mapped(_horizontalSlider ? x : y) : 0.0f);
    _updateScrollRect = true;
}

void SetScrollRectPosition::RefreshScrollBarVisibility() {
    const auto* view = _scrollRect.Get();
    // A view that is gone counts as needing no scrolling.
    ShouldReactivate(view &&
                     view->NeedsScrolling(_horizontalSlider ? ScrollAxis::Horizontal : ScrollAxis::Vertical));
}

void SetScrollRectPosition::ShouldReactivate(bool scrollingNeeded) {
    auto* slider = _slider.Get();
    if (!slider) return;
    switch (_scrollbarBehaviour) {
    // Disabling leaves the slider's visibility alone, just as hiding leaves its interactable state
    // alone.
    case EScrollbarBehaviour::AUTO_DISABLE:
        slider->Interactable = scrollingNeeded;
        return;
    case EScrollbarBehaviour::AUTO_HIDE:
        slider->Visible = scrollingNeeded;
        return;
    case EScrollbarBehaviour::PERMANANENT_VISIBILITY:
        slider->Visible = true;
        return;
    }
    // Reached only when the field holds a value outside the enum.
    throw std::out_of_range("_scrollbarBehaviour");
}

} // namespace quelvar
