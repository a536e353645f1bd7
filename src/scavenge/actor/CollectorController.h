#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

class ScavengeItem;

// Puts the trigger object on the collector the arrow keys point at; without a key it stays.
// The avatar carries one; nothing in the run reads where its trigger is.
class CollectorController : public TZBehaviour {
public:
    platform::Weak<platform::SceneObject> _triggerObject;
    platform::Weak<platform::SceneObject> _topCollector;
    platform::Weak<platform::SceneObject> _bottomCollector;
    platform::Weak<platform::SceneObject> _leftCollector;
    platform::Weak<platform::SceneObject> _rightCollector;

    // Collects nothing.
    ScavengeItem* Collect() { return nullptr; }

protected:
    void CustomUpdate() override;
};

} // namespace quelvar
