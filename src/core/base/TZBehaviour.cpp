/*
 * Runs CustomAwake before reading the persist flag, so an override can still set it.
 */
#include "core/base/TZBehaviour.h"

#include "platform/scene/SceneObject.h"

namespace quelvar {

void TZBehaviour::Awake() {
    CustomAwake();
    if (_persist) Object().MarkPersistent();
}

} // namespace quelvar
