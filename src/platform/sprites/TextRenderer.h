#pragma once

#include "platform/render/TextStyle.h"
#include "platform/sprites/SpriteRenderer.h"

#include <string>

namespace quelvar::platform {

// A text in the scene, placed, sized and sorted as a sprite is; it draws its text in its
// rectangle instead of a picture, the tint colouring the letters.
class TextRenderer : public SpriteRenderer {
public:
    std::string Text;
    TextStyle Style;
};

} // namespace quelvar::platform
