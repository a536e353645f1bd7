#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/UiEvent.h"

namespace quelvar::platform {

// An image that runs its click listeners when tapped while visible and interactable; it is
// drawn dimmed while it cannot be used.
class Button : public Image {
public:
    using Image::Image;

    // Multiplies the colour while the button or a group above it is not interactable.
    static constexpr platform::Color DISABLED_TINT{200, 200, 200, 128};

    UiEvent<> OnClick;

protected:
    void HandleClick() override;
    platform::Color DrawColor() const override;
};

} // namespace quelvar::platform
