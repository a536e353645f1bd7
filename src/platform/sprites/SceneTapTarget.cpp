/*
 * Counts the enabled tap targets per object and marks the draw order changed as they come and go.
 */
#include "platform/sprites/SceneTapTarget.h"

#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteDrawOrder.h"
#include "platform/sprites/SpriteRenderer.h"

namespace quelvar::platform {

SpriteRenderer* SceneTapTarget::Sprite() const {
    return Object().GetComponent<SpriteRenderer>();
}

void SceneTapTarget::OnEnable() {
    ++_liveByObject[&Object()];
    SpriteDrawOrder::MarkChanged();
}

void SceneTapTarget::OnDisable() {
    // The entry goes with its last target, because AnyLiveOn tests only that the key exists.
    if (const auto live = _liveByObject.find(&Object()); live != _liveByObject.end() && --live->second == 0)
        _liveByObject.erase(live);
    SpriteDrawOrder::MarkChanged();
}

} // namespace quelvar::platform
