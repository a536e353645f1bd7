#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/UiEvent.h"

namespace quelvar::platform {

// An image that runs its click listeners when tapped while visible and interactable.
class Button : public Image {
public:
    using Image::Image;

    UiEvent<> OnClick;

protected:
    void HandleClick() override;
};

} // namespace quelvar::platform
