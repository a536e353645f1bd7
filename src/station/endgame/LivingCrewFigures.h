#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace quelvar {

class CharacterList;

namespace platform {
class SceneObject;
}

// Shows each member's figure exactly while the member is in the game and alive, on its first
// update: ahead of the placement helper beside it, which places only the figures that show.
class LivingCrewFigures : public platform::Component {
public:
    struct Figure {
        std::string Guid;
        platform::Weak<platform::SceneObject> Object;
    };

    CharacterList* _characterList = nullptr;
    std::vector<Figure> _figures;

protected:
    void Start() override;
};

} // namespace quelvar
