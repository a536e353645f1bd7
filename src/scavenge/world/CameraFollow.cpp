/*
 * Moves its object a fixed share of the remaining way to the target on each physics step, so it
 * slows as it nears.
 */
#include "scavenge/world/CameraFollow.h"

#include "platform/loop/Time.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace quelvar {

void CameraFollow::FixedUpdate() {
    const auto* followed = _followed.Get();
    if (!followed) return;
    // Clamped so a high Speed lands on the target instead of passing it. At 0.1, a gap of 10
    // shrinks to 9, then 8.1.
    const float t = std::clamp(Speed * static_cast<float>(platform::Time::FIXED_STEP_SECONDS), 0.0f, 1.0f);
    auto& transform = Object().Transform();
    const auto position = transform.Position();
    const auto target = followed->Transform().Position() + Offset;
    transform.SetPosition({position.X + (target.X - position.X) * t, position.Y + (target.Y - position.Y) * t,
                           position.Z + (target.Z - position.Z) * t});
}

void CameraFollow::SetFollowed(platform::SceneObject* followed) {
    _followed = followed;
}

} // namespace quelvar
