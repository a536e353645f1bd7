#pragma once

#include <vector>

namespace quelvar {

namespace platform {
class AssetReader;
}

class CharacterNeed;

// How much one ration or remedy changes one need.
class Influence {
public:
    // Reads "_need" and "_value" in place; the reference is bound later.
    void Load(platform::AssetReader& reader);

    CharacterNeed* Need() const { return _need; }
    float Value() const { return _value; }

private:
    CharacterNeed* _need = nullptr;
    float _value = 0;
};

// The influences of one level of an item.
class InfluencesList {
public:
    void Load(platform::AssetReader& reader);

    const std::vector<Influence>& Influences() const { return _influences; }

private:
    std::vector<Influence> _influences;
};

} // namespace quelvar
