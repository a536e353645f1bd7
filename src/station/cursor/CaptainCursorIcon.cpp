#include "station/cursor/CaptainCursorIcon.h"

#include "core/random/RandomCollectionOperations.h"
#include "graph/variables/GlobalVariables.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterSet.h"

namespace quelvar {

namespace {

constexpr int RANDOM_CAPTAIN = -1;

} // namespace

std::optional<platform::Sprite> PreviousCaptainCursorIcon(const CharacterSet* allCharacters,
                                                          const GlobalIntVariable* previousCaptain) {
    if (!allCharacters || !previousCaptain) return std::nullopt;
    const int index = previousCaptain->Value;
    const Character* captain = nullptr;
    if (index == RANDOM_CAPTAIN) {
        if (allCharacters->Count() > 0)
            captain = RandomCollectionOperations::RandomElement(allCharacters->AllCharacters());
    } else {
        captain = allCharacters->GetCharacter(index);
    }
    return captain ? captain->StaticData().Icons().CursorIcon() : std::nullopt;
}

} // namespace quelvar
