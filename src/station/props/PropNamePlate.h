#pragma once

#include "platform/l10n/LocalizedLabel.h"
#include "platform/lifetime/Weak.h"
#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/sprites/TextRenderer.h"

#include <string>

namespace quelvar {

// Keeps a prop's name plate in the current language, so the station reads without holding a
// tooltip.
class PropNamePlate : public platform::Component {
public:
    PropNamePlate(platform::Weak<platform::TextRenderer> text, std::string term);

private:
    platform::LocalizedLabel _localized;
};

// A dark plate along the foot of the prop's area with its name term on it; taps go through
// to the prop.
void AddPropNamePlate(platform::SceneObject& prop, platform::Size propSize, const char* term);

} // namespace quelvar
