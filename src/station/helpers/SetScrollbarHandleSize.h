#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"

namespace quelvar {

namespace platform {
class Slider;
}

// Keeps a scrollbar's handle at a fixed size; the scroll view would otherwise size it to the
// content. The size is set a moment after creation and after every enabling, once the view has
// laid itself out.
class SetScrollbarHandleSize : public TZBehaviour {
public:
    static constexpr double SET_SIZE_DELAY_SECONDS = 0.05;

    SetScrollbarHandleSize(platform::Slider* scrollbar, float scrollbarHandleSize);

    void SetSize();
    // After the delay: SetSize, then the scrollbar back to its start (value 1).
    void ResetScrollbarDelayed(float delay);

protected:
    // At creation too: enabling follows it.
    void OnEnable() override;

private:
    platform::Routine SetSizeAfter(double seconds, bool reset);

    platform::Weak<platform::Slider> _scrollbar;
    float _scrollbarHandleSize;
};

} // namespace quelvar
