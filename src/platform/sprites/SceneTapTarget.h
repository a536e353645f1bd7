#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

#include <unordered_map>

namespace quelvar::platform {

class SceneObject;
class SpriteRenderer;

// Makes the sprite on its object tappable: a press and release on the sprite, neither over the
// interface, raises OnTap. Where sprites overlap, the one drawn on top takes the tap.
class SceneTapTarget : public Component {
public:
    UiEvent<> OnTap;

    // The sprite whose rectangle is hit; none when the object has no sprite.
    SpriteRenderer* Sprite() const;
    // Whether a tap target on the object is active and enabled: a search of the scene passes
    // over the sprites of objects without one.
    static bool AnyLiveOn(const SceneObject& object) { return _liveByObject.contains(&object); }

protected:
    // A target coming or going changes what lies under a point.
    void OnEnable() override;
    void OnDisable() override;

private:
    // The live targets on each object that has any.
    inline static std::unordered_map<const SceneObject*, int> _liveByObject;
};

} // namespace quelvar::platform
