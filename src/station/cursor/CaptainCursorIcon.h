#pragma once

#include "platform/render/Sprite.h"

#include <optional>

namespace quelvar {

class CharacterSet;
class GlobalIntVariable;

// The cursor icon of the previous run's captain: -1 picks a random member of the set, any other
// value the member at that index. None when there is no such member or it has no cursor icon.
std::optional<platform::Sprite> PreviousCaptainCursorIcon(const CharacterSet* allCharacters,
                                                          const GlobalIntVariable* previousCaptain);

} // namespace quelvar
