#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/math/Vector.h"

namespace quelvar::platform {
class SceneObject;
}

namespace quelvar {

// Eases its object (the camera) toward the followed object plus the offset,
// every physics step.
class CameraFollow : public TZBehaviour {
public:
    float Speed = 5;
    platform::Vector3 Offset;

    void SetFollowed(platform::SceneObject* followed);
    platform::SceneObject* Followed() const { return _followed.Get(); }

protected:
    void FixedUpdate() override;

private:
    platform::Weak<platform::SceneObject> _followed;
};

} // namespace quelvar
