/*
 * Ties each deck asset class to the type name the database looks it up by; the string and the C++
 * type are given separately, so renaming a class does not change its registered name.
 */
#include "survival/decks/DeckRegistration.h"

#include "platform/assets/AssetDatabase.h"
#include "survival/decks/ActiveDecksListenerList.h"
#include "survival/decks/CharacterDeck.h"
#include "survival/decks/DeckList.h"
#include "survival/decks/PlanetDeck.h"

namespace quelvar {

void RegisterDeckTypes(platform::AssetDatabase& database) {
    database.RegisterType<Deck>("Deck");
    database.RegisterType<CharacterDeck>("CharacterDeck");
    database.RegisterType<PlanetDeck>("PlanetDeck");
    database.RegisterType<DeckList>("DeckList");
    database.RegisterType<CharacterDeckList>("CharacterDeckList");
    database.RegisterType<ActiveDecksListenerList>("ActiveDecksListenerList");
}

} // namespace quelvar
