/*
 * Finds the previous captain from a stored index and passes on that character's cursor icon,
 * giving an empty result when a link, the captain or the icon is absent.
 */
#include "station/cursor/CaptainCursorIcon.h"

#include "core/random/RandomCollectionOperations.h"
#include "graph/variables/GlobalVariables.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterSet.h"

namespace quelvar {

namespace {

constexpr int RANDOM_CAPTAIN = -1;

} // namespace

const Character* PreviousCaptain(const CharacterSet* allCharacters,
                                 const GlobalIntVariable* previousCaptain) {
    if (!allCharacters || !previousCaptain) return nullptr;
    const int index = previousCaptain->Value;
    if (index != RANDOM_CAPTAIN) return allCharacters->GetCharacter(index);
    if (allCharacters->Count() == 0) return nullptr;
    // The count check above keeps an empty set from reaching the draw. Each call draws afresh, so
    // while the value is -1 two calls can return different captains.
    return RandomCollectionOperations::RandomElement(allCharacters->AllCharacters());
}

std::optional<platform::Sprite> PreviousCaptainCursorIcon(const CharacterSet* allCharacters,
                                                          const GlobalIntVariable* previousCaptain) {
    const auto* captain = PreviousCaptain(allCharacters, previousCaptain);
    return captain ? captain->StaticData().Icons().CursorIcon() : std::nullopt;
}

} // namespace quelvar
