#include "platform/sprites/SpriteRenderer.h"

#include "platform/scene/SceneObject.h"

namespace quelvar::platform {

Point SpriteRenderer::Position() const {
    for (const SceneObject* ancestor = Object().Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (const auto* parentSprite = ancestor->GetComponent<SpriteRenderer>()) {
            return parentSprite->Position() + LocalOffset;
        }
    }
    return LocalOffset;
}

} // namespace quelvar::platform
