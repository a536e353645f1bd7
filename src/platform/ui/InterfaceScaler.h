#pragma once

#include "platform/scene/Component.h"

namespace quelvar::platform {

// How an interface layer would scale to a screen of another shape: 0 follows the width, 1 the
// height. Our frame is scaled whole into the window, so only the record keeps it.
class InterfaceScaler : public Component {
public:
    float MatchWidthOrHeight = 0;
};

} // namespace quelvar::platform
