#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace quelvar {

// Draws the loading curtain as its animator plays: a full-screen image that
// fades in while the show state plays, stays opaque while visible, fades out
// while hiding and lets the pointer through once hidden.
class LoadingObscurerView : public platform::Component {
public:
    explicit LoadingObscurerView(platform::Weak<platform::Image> cover) : _cover(cover) {}

protected:
    void Update() override;

private:
    platform::Weak<platform::Image> _cover;
};

} // namespace quelvar
