#pragma once

#include "core/base/TZAsset.h"

#include <vector>

namespace quelvar {

class CharacterDeck;
class Deck;

// An authored list of decks, such as the start decks of a mission.
class DeckList : public TZAsset {
public:
    void Load(platform::AssetReader& reader) override;
    const std::vector<Deck*>& Decks() const { return _decks; }

private:
    std::vector<Deck*> _decks;
};

// A crew member's own decks.
class CharacterDeckList : public TZAsset {
public:
    void Load(platform::AssetReader& reader) override;
    const std::vector<CharacterDeck*>& Decks() const { return _decks; }

private:
    std::vector<CharacterDeck*> _decks;
};

} // namespace quelvar
