/*
 * Shows a glow image while the pointer is over an element, or permanently while _enabled is set.
 * SetEnabled switches between the two, and the pointer handlers act only when the glow isn't held.
 */
#include "station/windows/GlowController.h"

#include "platform/ui/Image.h"

namespace quelvar {

GlowController::GlowController(platform::Widget* element, platform::Image* image, bool enabled)
    : _element(element), _image(image), _enabled(enabled) {}

void GlowController::CustomAwake() {
    if (auto* element = _element.Get()) {
        element->OnPointerEnter.AddListener(
            platform::UiEvent<>::Listener::Bind<&GlowController::OnPointerEnter>(*this));
        element->OnPointerExit.AddListener(
            platform::UiEvent<>::Listener::Bind<&GlowController::OnPointerExit>(*this));
    }
    // Puts the image into its starting state, whatever its Visible value was before.
    SetEnabled(_enabled);
}

void GlowController::SetEnabled(bool enable) {
    _enabled = enable;
    // Releasing the hold hides the glow at once, even under the pointer; it returns at the next
    // enter.
    ShowGlow(enable);
}

void GlowController::OnPointerEnter() {
    if (!_enabled) ShowGlow(true);
}

void GlowController::OnPointerExit() {
    if (!_enabled) ShowGlow(false);
}

void GlowController::ShowGlow(bool shown) {
    if (auto* image = _image.Get()) image->Visible = shown;
}

} // namespace quelvar
