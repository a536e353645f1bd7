/*
 * Adds to the local angle of its object, or of the parent, each frame, in proportion to the frame
 * time.
 */
#include "scavenge/world/SpinFree.h"

#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

void SpinFree::CustomUpdate() {
    const auto delta = static_cast<float>(platform::Engine::Current().Clock().DeltaTime());
    // Runs even while Spin is off. With DirectionChangeSpeed 2, going from -1 to 1 takes 2
    // seconds.
    if (Direction < 1) Direction += delta / (DirectionChangeSpeed * 0.5f);
    if (!Spin) return;
    auto* target = SpinParent && Object().Parent() ? Object().Parent() : &Object();
    // Seen from above, clockwise turns the angle down.
    target->Transform().LocalAngle += (Clockwise ? -1.0f : 1.0f) * Speed * Direction * delta;
}

} // namespace quelvar
