/*
 * Makes the ending graphs, end-game data and text assets known to the asset database under their
 * type names, and gives character data a way to read epilogue references.
 */
#include "outcomes/endgame/EndGameRegistration.h"

#include "outcomes/endgame/EndGameCanvas.h"
#include "outcomes/endgame/EndGameData.h"
#include "outcomes/endgame/EndGameTexts.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetReader.h"
#include "survival/crew/StaticCharacterData.h"

namespace quelvar {

void RegisterEndGameTypes(platform::AssetDatabase& database) {
    database.RegisterType<EndGameData>("EndGameData");
    database.RegisterType<EndGameCanvas>("EndGameCanvas");
    // The callback fills the character's pointer by resolving the named field as a graph
    // reference, here where the graph's full type is included.
    StaticCharacterData::SetEpilogueReferenceReader(
        [](platform::AssetReader& reader, std::string_view field, EndGameCanvas*& target) {
            reader.Reference(field, target);
        });
    database.RegisterType<EndGameTextId>("EndGameTextId");
    database.RegisterType<DynamicEndGameText>("DynamicEndGameText");
}

} // namespace quelvar
