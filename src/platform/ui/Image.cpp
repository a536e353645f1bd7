#include "platform/ui/Image.h"

#include "platform/render/IRenderer.h"

namespace quelvar::platform {

Image::Image(std::string name, platform::Rect rect) : Widget(std::move(name), rect) {
    BlocksPointer = true;
}

void Image::DrawSelf(IRenderer& renderer, const platform::Rect& screenRect) const {
    if (Sprite) {
        renderer.DrawSprite(*Sprite, screenRect, Color);
    } else {
        renderer.FillRect(screenRect, Color);
    }
}

} // namespace quelvar::platform
