/*
 * Turns an object's Y position into its sprite's draw order, at start and then each frame unless
 * static.
 */
#include "scavenge/world/SpriteZOrder.h"

#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"

#include <cmath>

namespace quelvar {

int SpriteZOrder::OrderFor(float depth, float anchorOffset) {
    // Kept in float: in double 0.175 / 0.05 comes to just below 3.5.
    const float steps = (depth + anchorOffset) / STEP;
    // Negated so deeper sprites get lower orders: depth 1 gives -20, depth 0 gives 0.
    return -static_cast<int>(std::nearbyint(steps));
}

void SpriteZOrder::AssignSortOrder() {
    if (auto* sprite = Object().GetComponent<platform::SpriteRenderer>())
        sprite->OrderInLayer = OrderFor(Object().Transform().Position().Y, AnchorOffset);
}

} // namespace quelvar
