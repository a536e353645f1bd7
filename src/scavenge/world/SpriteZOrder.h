#pragma once

#include "core/base/TZBehaviour.h"

namespace quelvar {

// Orders a world sprite by its depth: deeper sprites draw first. (The 2D
// world pass has no depth buffer, so depth takes the place of height here.)
class SpriteZOrder : public TZBehaviour {
public:
    static constexpr float STEP = 0.05f;

    bool IsStatic = false;
    float AnchorOffset = 0;

    // -nearbyint((y + AnchorOffset) / STEP), computed in float: halves go to the even neighbour.
    static int OrderFor(float depth, float anchorOffset);
    void AssignSortOrder();

protected:
    void CustomStart() override { AssignSortOrder(); }
    void CustomUpdate() override {
        if (!IsStatic) AssignSortOrder();
    }
};

} // namespace quelvar
