#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

#include <string>

namespace quelvar {

// Beside an image: at creation, shows the loaded atlases' sprite of the
// image's sprite name in its place, when one is loaded.
class UseAtlasReference : public platform::Component {
public:
    UseAtlasReference(platform::Weak<platform::Image> image, std::string spriteName)
        : _image(std::move(image)), _spriteName(std::move(spriteName)) {}

protected:
    void Awake() override;

private:
    platform::Weak<platform::Image> _image;
    std::string _spriteName;
};

} // namespace quelvar
