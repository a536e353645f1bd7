#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"

namespace quelvar {

namespace platform {
class Image;
class Widget;
} // namespace platform

// Highlights an interface element under the pointer with a glow image, unless the glow is
// held on.
class GlowController : public TZBehaviour {
public:
    // The element whose pointer enter and leave drive the glow.
    GlowController(platform::Widget* element, platform::Image* image, bool enabled);

    void SetEnabled(bool enable);
    void OnPointerEnter();
    void OnPointerExit();

protected:
    void CustomAwake() override;

private:
    void ShowGlow(bool shown);

    platform::Weak<platform::Widget> _element;
    platform::Weak<platform::Image> _image;
    bool _enabled;
};

} // namespace quelvar
