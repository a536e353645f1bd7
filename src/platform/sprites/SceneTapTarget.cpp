#include "platform/sprites/SceneTapTarget.h"

#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"

namespace quelvar::platform {

SpriteRenderer* SceneTapTarget::Sprite() const {
    return Object().GetComponent<SpriteRenderer>();
}

} // namespace quelvar::platform
