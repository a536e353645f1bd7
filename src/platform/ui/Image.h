#pragma once

#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Widget.h"

#include <optional>

namespace quelvar::platform {

// A filled rectangle, or a sprite tinted by the colour.
class Image : public Widget {
public:
    explicit Image(std::string name = {}, platform::Rect rect = {});

    platform::Color Color{};
    std::optional<platform::Sprite> Sprite;

protected:
    void DrawSelf(IRenderer& renderer, const platform::Rect& screenRect) const override;
};

} // namespace quelvar::platform
