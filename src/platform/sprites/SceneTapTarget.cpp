#include "platform/sprites/SceneTapTarget.h"

#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteDrawOrder.h"
#include "platform/sprites/SpriteRenderer.h"

namespace quelvar::platform {

SpriteRenderer* SceneTapTarget::Sprite() const {
    return Object().GetComponent<SpriteRenderer>();
}

void SceneTapTarget::OnEnable() {
    SpriteDrawOrder::MarkChanged();
}

void SceneTapTarget::OnDisable() {
    SpriteDrawOrder::MarkChanged();
}

} // namespace quelvar::platform
