#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

#include <utility>

namespace quelvar {

// From its first frame on, only the fully opaque pixels of the image's picture take hits.
class SetAlphaHitMinimumThreshold : public platform::Component {
public:
    explicit SetAlphaHitMinimumThreshold(platform::Weak<platform::Image> image) : _image(std::move(image)) {}

protected:
    void Start() override {
        if (auto* image = _image.Get()) image->AlphaHitTestMinimumThreshold = 1;
    }

private:
    platform::Weak<platform::Image> _image;
};

} // namespace quelvar
