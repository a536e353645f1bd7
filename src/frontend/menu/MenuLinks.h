#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

#include <string>
#include <vector>

namespace quelvar {

// Opens the players' chat server; the invite link is a setting, and an empty one opens nothing.
class DiscordButtonHelper : public platform::Component {
public:
    inline static std::string _discordUrl;

    void OnPointerDown();
};

// Shows one of the promotional posters, picked at random.
class PromoPosterController : public platform::Component {
public:
    platform::Weak<platform::Image> _posterImage;
    std::vector<platform::Sprite> _availablePosters;

protected:
    // An empty list leaves the image as it is.
    void Awake() override;
};

} // namespace quelvar
