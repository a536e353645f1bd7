/*
 * Applies a fixed handle size after a delay, in a routine started on every enabling or by
 * ResetScrollbarDelayed, which also returns the scrollbar to its start.
 */
#include "station/helpers/SetScrollbarHandleSize.h"

#include "platform/loop/Awaitables.h"
#include "platform/ui/Slider.h"

namespace quelvar {

SetScrollbarHandleSize::SetScrollbarHandleSize(platform::Slider* scrollbar, float scrollbarHandleSize)
    : _scrollbar(scrollbar), _scrollbarHandleSize(scrollbarHandleSize) {}

void SetScrollbarHandleSize::OnEnable() {
    StartRoutine(SetSizeAfter(SET_SIZE_DELAY_SECONDS, false));
}

void SetScrollbarHandleSize::SetSize() {
    if (auto* scrollbar = _scrollbar.Get()) scrollbar->SetHandleSize(_scrollbarHandleSize);
}

void SetScrollbarHandleSize::ResetScrollbarDelayed(float delay) {
    StartRoutine(SetSizeAfter(delay, true));
}

platform::Routine SetScrollbarHandleSize::SetSizeAfter(double seconds, bool reset) {
    // The scrollbar may be destroyed during the wait, so it is looked up through the weak pointer
    // only afterwards.
    co_await platform::WaitForSeconds(seconds);
    SetSize();
    if (!reset) co_return;
    if (auto* scrollbar = _scrollbar.Get()) scrollbar->SetValue(1.0f);
}

} // namespace quelvar
