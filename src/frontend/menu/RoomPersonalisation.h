#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

#include <vector>

namespace quelvar {

class Character;
class CharacterSet;
class GlobalIntVariable;

// Dresses the captain's room for the run's captain.
class RoomPersonalisation : public platform::Component {
public:
    struct CharacterActionsMenu {
        const Character* character = nullptr;
        platform::UiEvent<> action;
    };

    const CharacterSet* characterSet = nullptr;
    GlobalIntVariable* previousCaptain = nullptr;
    std::vector<CharacterActionsMenu> actions;

    // Raises the first action of the previous captain; nothing without one.
    void PersonalizeStation();
};

} // namespace quelvar
