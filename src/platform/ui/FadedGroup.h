#pragma once

#include "platform/ui/Widget.h"

namespace quelvar::platform {

// Fades its whole subtree by Alpha; its Interactable gates every widget below it.
class FadedGroup : public Widget {
public:
    using Widget::Widget;

    // 0 is invisible (yet still hit), 1 as drawn.
    float Alpha = 1.0f;

protected:
    float OwnAlpha() const override { return Alpha; }
};

} // namespace quelvar::platform
