/*
 * Gives both images of an icon the same sprite and shows the value as the fill of the value image
 * alone. An image that is gone is skipped without affecting the other.
 */
#include "station/helpers/ValueIconController.h"

#include "platform/ui/Image.h"

namespace quelvar {

ValueIconController::ValueIconController(platform::Image* backgroundImage, platform::Image* valueImage)
    : _backgroundImage(backgroundImage), _valueImage(valueImage) {}

void ValueIconController::SetSprite(const platform::Sprite& sprite) {
    if (auto* background = _backgroundImage.Get()) background->Sprite = sprite;
    if (auto* value = _valueImage.Get()) value->Sprite = sprite;
}

void ValueIconController::SetValue(float value) {
    if (auto* image = _valueImage.Get()) image->SetFillAmount(value);
}

} // namespace quelvar
