#pragma once

#include "core/base/TZAsset.h"

#include <string_view>
#include <vector>

namespace quelvar {

class Character;

// Every playable character, in authored order; turns saved Ids back into characters.
class CharacterSet : public TZAsset {
public:
    void Load(platform::AssetReader& reader) override;

    const std::vector<Character*>& AllCharacters() const { return _characters; }
    int Count() const { return static_cast<int>(_characters.size()); }

    // None for an empty or unknown Id.
    Character* GetCharacter(std::string_view id) const;
    // None for an index outside the set.
    Character* GetCharacter(int index) const;
    // The index of that very asset, or -1.
    int GetCharacterId(const Character* character) const;
    // The first character flagged captain; none, with a warning, when there is none.
    Character* GetCaptain() const;

private:
    std::vector<Character*> _characters;
};

} // namespace quelvar
