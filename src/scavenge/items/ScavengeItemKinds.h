#pragma once

#include "core/random/Range.h"
#include "survival/items/IItem.h"

#include <vector>

namespace quelvar {

class Character;
class CharacterList;
class PlayerResources;
class Resource;

// The two kinds of survival item that exist only to be scavenged. They keep
// no run state and are no save members: nothing of theirs is written, and
// only the items database's ResetState renews them, before the captain joins.
class ScavengeOnlyItem : public IItem {
public:
    // Reads the static data only: no save event.
    void Load(platform::AssetReader& reader) override;
    void OnEnable() override {}

    const IItemStaticData& BaseStaticData() const override { return _staticData; }
    // The interface asks for run state; nothing reads it.
    const IItemRuntimeData& BaseRuntimeData() const override { return _unusedRuntimeData; }
    IItemRuntimeData& BaseRuntimeData() override { return _unusedRuntimeData; }
    bool IsUpgradable() const override;
    void Upgrade() override {}
    void Downgrade() override {}
    void Use() override {}
    void Lock() override;
    void Unlock() override;
    bool IsLockable() const override;

    std::string Serialize() const override { return {}; }
    void Deserialize(const std::string&) override {}
    void Register() override {}
    void Unregister() override {}
    void ResetData() override {}

protected:
    IItemStaticData& MutableStaticData() override { return _staticData; }
    virtual void LoadOwn(platform::AssetReader& reader) = 0;

private:
    IItemStaticData _staticData;
    IItemRuntimeData _unusedRuntimeData;
};

// A crew member lying on the ship: picking it up adds them to the crew list.
class ScavengeCharacterItem final : public ScavengeOnlyItem {
public:
    Character* character = nullptr;
    int amount = 1;
    CharacterList* characterList = nullptr;

    // Empties the whole crew list.
    void CreateNewRuntimeData() override;
    void Add() override;
    void Remove() override;

protected:
    void LoadOwn(platform::AssetReader& reader) override;
};

// A pick-up of one of several resources, in an amount drawn from its range.
class ScavangeResource final : public ScavengeOnlyItem {
public:
    std::vector<Resource*> resources;
    IntRange amount;
    PlayerResources* resourcesFile = nullptr;

    // Sets each of its resources to 0 in the store.
    void CreateNewRuntimeData() override;
    // Draws from the placement's stream while a ship is open. Without
    // resources it gives nothing (reported at load).
    void Add() override;
    void Remove() override {}

protected:
    void LoadOwn(platform::AssetReader& reader) override;
};

} // namespace quelvar
