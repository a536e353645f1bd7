#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

namespace quelvar::platform {

class SpriteRenderer;

// Makes the sprite on its object tappable: a press and release on the sprite, neither over the
// interface, raises OnTap. Where sprites overlap, the one drawn on top takes the tap.
class SceneTapTarget : public Component {
public:
    UiEvent<> OnTap;

    // The sprite whose rectangle is hit; none when the object has no sprite.
    SpriteRenderer* Sprite() const;

protected:
    // A target coming or going changes what lies under a point.
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace quelvar::platform
