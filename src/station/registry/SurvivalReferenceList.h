#pragma once

#include "core/save/ObjectsReferenceList.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace quelvar {

class Character;
class CharacterStatus;
class Deck;
class EventTag;
class IItem;
class QuelvarEvent;
class Resource;

// Every survival asset a save record can name, and, while a survival save is
// read, the table from the identifier the records write to the asset. All
// kinds share one table, so an identifier two kinds use resolves to the kind
// added first.
class SurvivalReferenceList : public ObjectsReferenceList {
public:
    void Load(platform::AssetReader& reader) override;

    // A fresh table from the lists; a key already taken keeps its first asset, with an error.
    void Build() override;
    void Destroy() override { _objects.clear(); }
    platform::DataAsset* FindReferenceObjectByGUID(const std::string& id) override;

    std::vector<QuelvarEvent*> SurvivalEvents;
    std::vector<QuelvarEvent*> ReportEvents;
    std::vector<QuelvarEvent*> SystemEvents;
    std::vector<QuelvarEvent*> ExpeditionEvents;
    std::vector<platform::DataAsset*> ExpeditionDestinations;
    std::vector<platform::DataAsset*> VisualIds;
    std::vector<platform::DataAsset*> ExpeditionThreats;
    std::vector<CharacterStatus*> CharacterStatuses;
    std::vector<Deck*> Decks;
    std::vector<Character*> Characters;
    std::vector<IItem*> Items;
    std::vector<EventTag*> Tags;
    std::vector<platform::DataAsset*> Goals;
    std::vector<Resource*> Resources;
    std::vector<platform::DataAsset*> ShipSystems;
    std::vector<QuelvarEvent*> SystemStatusEvents;
    std::vector<platform::DataAsset*> Missions;

private:
    // How a refused duplicate is reported.
    enum class DuplicateReport { BothNames, TagKey, RefusedName };

    template <typename Asset, typename KeyOf>
    void AddAll(const std::vector<Asset*>& assets, KeyOf keyOf, DuplicateReport report);

    std::unordered_map<std::string, platform::DataAsset*> _objects;
};

} // namespace quelvar
