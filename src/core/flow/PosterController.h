/*
 * A component that puts a poster's texts and picture into widgets handed to it at construction;
 * each SetPoster call replaces what they showed before.
 */
#pragma once

#include "core/flow/Poster.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace quelvar {

// One poster view of the loading screen.
class PosterController : public platform::Component {
public:
    // Logged both for a poster that names no image and for a name that yields no sprite.
    static constexpr const char* NO_POSTER_SPRITE_ERROR =
        "There is no poster sprite to set! The posterImage attribute is null.";

    PosterController(platform::Weak<platform::Label> topText, platform::Weak<platform::Label> bottomText,
                     platform::Weak<platform::Image> posterImage)
        : _topText(topText), _bottomText(bottomText), _posterImage(posterImage) {}

    // Shows the poster and activates this view.
    void SetPoster(const Poster& poster);

private:
    platform::Weak<platform::Label> _topText;
    platform::Weak<platform::Label> _bottomText;
    // None in the tutorial view, which has only texts.
    platform::Weak<platform::Image> _posterImage;
};

} // namespace quelvar
