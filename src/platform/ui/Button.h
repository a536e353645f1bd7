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

    // The frame around the button the keyboard's Return or a pad's South presses (UiRoot::Select).
    static constexpr platform::Color SELECTED_FRAME{255, 220, 90, 255};
    static constexpr float SELECTED_FRAME_WIDTH = 6;

    UiEvent<> OnClick;

    bool Selected() const { return _selected; }

protected:
    void HandleClick() override;
    void DrawSelf(IRenderer& renderer, const platform::Rect& screenRect, float alpha) const override;
    platform::Color DrawColor() const override;

private:
    friend class UiRoot;
    bool _selected = false;
};

} // namespace quelvar::platform
