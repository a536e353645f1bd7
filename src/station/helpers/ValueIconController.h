#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/render/Sprite.h"

namespace quelvar {

namespace platform {
class Image;
}

// An icon filled to a value: the value image over the background, both the same picture.
class ValueIconController : public TZBehaviour {
public:
    ValueIconController(platform::Image* backgroundImage, platform::Image* valueImage);

    void SetSprite(const platform::Sprite& sprite);
    // The value image's fill, clamped to [0, 1].
    void SetValue(float value);

private:
    platform::Weak<platform::Image> _backgroundImage;
    platform::Weak<platform::Image> _valueImage;
};

} // namespace quelvar
