#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <vector>

namespace quelvar {

namespace platform {
class SceneObject;
}

// Puts the visible crew figures of an ending at the set horizontal places, in random order.
class DuskraidCharactersPlacementHelper : public platform::Component {
public:
    std::vector<platform::Weak<platform::SceneObject>> _visualsList;
    // Only x is used.
    std::vector<platform::Vector2> _possiblePositions;

    void SetAtCorrectPositions();

protected:
    void Start() override { SetAtCorrectPositions(); }
};

} // namespace quelvar
