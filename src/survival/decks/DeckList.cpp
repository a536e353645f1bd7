/*
 * Reads the authored deck references of both list types from the same field name, differing only
 * in the deck type.
 */
#include "survival/decks/DeckList.h"

#include "platform/assets/AssetReader.h"
#include "survival/decks/CharacterDeck.h"

namespace quelvar {

void DeckList::Load(platform::AssetReader& reader) {
    reader.ReferenceList("_decks", _decks);
}

void CharacterDeckList::Load(platform::AssetReader& reader) {
    reader.ReferenceList("_decks", _decks);
}

} // namespace quelvar
