#pragma once

#include "platform/render/Sprite.h"

#include <optional>

namespace quelvar {

class Character;
class CharacterSet;
class GlobalIntVariable;

// The previous run's captain: -1 picks a random member of the set, any other value the member
// at that index; none for a value naming no one.
const Character* PreviousCaptain(const CharacterSet* allCharacters, const GlobalIntVariable* previousCaptain);

// Its cursor icon; none without a captain or an icon.
std::optional<platform::Sprite> PreviousCaptainCursorIcon(const CharacterSet* allCharacters,
                                                          const GlobalIntVariable* previousCaptain);

} // namespace quelvar
