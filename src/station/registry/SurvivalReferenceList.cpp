/*
 * Gathers the survival assets of many kinds into one map, so that any of them can be found by its
 * id alone. Load fills a typed list per kind, Build indexes all the lists, and
 * FindReferenceObjectByGUID reads the index. Build has to follow Load, and a later change to a
 * list shows in lookups only after another Build.
 */
#include "station/registry/SurvivalReferenceList.h"

#include "graph/events/EventTag.h"
#include "graph/events/QuelvarEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/decks/Deck.h"
#include "survival/items/IItem.h"
#include "survival/items/Resource.h"

namespace quelvar {

using platform::DataAsset;
using platform::Log;

namespace {

// Takes the base class, so one function gives the key for every list that has no id of its own
// kind.
std::string GuidOf(const DataAsset& asset) {
    return asset.Guid();
}

} // namespace

// Fills the lists only and leaves the index as it was. The quoted names are the fields looked up
// in the asset, so they must match its data.
void SurvivalReferenceList::Load(platform::AssetReader& reader) {
    reader.ReferenceList("_survivalEvents", SurvivalEvents);
    reader.ReferenceList("_reportEvents", ReportEvents);
    reader.ReferenceList("_systemEvents", SystemEvents);
    reader.ReferenceList("_expeditionEvents", ExpeditionEvents);
    reader.ReferenceList("_expeditionDestinations", ExpeditionDestinations);
    reader.ReferenceList("_visualIds", VisualIds);
    reader.ReferenceList("_expeditionThreats", ExpeditionThreats);
    reader.ReferenceList("_characterStatuses", CharacterStatuses);
    reader.ReferenceList("_decks", Decks);
    reader.ReferenceList("_characters", Characters);
    reader.ReferenceList("_items", Items);
    reader.ReferenceList("_tags", Tags);
    reader.ReferenceList("_goals", Goals);
    reader.ReferenceList("_resources", Resources);
    reader.ReferenceList("_shipSystems", ShipSystems);
    reader.ReferenceList("_systemStatusEvents", SystemStatusEvents);
    reader.ReferenceList("_missions", Missions);
}

// Null entries are skipped. On a repeated key the asset stored first stays and the later one is
// only logged; the report kind picks the message and changes nothing else.
template <typename Asset, typename KeyOf>
void SurvivalReferenceList::AddAll(const std::vector<Asset*>& assets, KeyOf keyOf, DuplicateReport report) {
    for (Asset* asset : assets) {
        if (!asset) continue;
        auto key = keyOf(*asset);
        // Leaves an existing entry untouched and returns it, which is how the message can name
        // both objects.
        const auto [stored, added] = _objects.try_emplace(key, asset);
        if (added) continue;
        switch (report) {
        case DuplicateReport::BothNames:
            Log::Error("Duplicate ID. Object in dictionary: {0}, Object which was tried to added: {1}",
                       stored->second->Name(), asset->Name());
            break;
        case DuplicateReport::TagKey:
            Log::Error("Duplicate ID of tag when adding to SurvivalReferenceList dictionary. Key: {0}", key);
            break;
        case DuplicateReport::RefusedName:
            Log::Error(asset->Name());
            break;
        }
    }
}

// All lists share one set of keys, so their order decides who wins across kinds: an item whose id
// equals a character's GUID is refused, because characters go in first.
void SurvivalReferenceList::Build() {
    // Without this a second Build would report each asset as a duplicate of itself.
    _objects.clear();
    // Items, tags and resources are indexed by these ids instead of their GUIDs, so they can be
    // found only by them.
    const auto itemId = [](const IItem& item) { return item.ItemId(); };
    const auto tagKey = [](const EventTag& tag) { return tag.SaveKey(); };
    const auto resourceId = [](const Resource& resource) { return resource.ID(); };

    AddAll(VisualIds, GuidOf, DuplicateReport::BothNames);
    AddAll(ExpeditionThreats, GuidOf, DuplicateReport::BothNames);
    AddAll(CharacterStatuses, GuidOf, DuplicateReport::BothNames);
    AddAll(Decks, GuidOf, DuplicateReport::BothNames);
    AddAll(Characters, GuidOf, DuplicateReport::BothNames);
    AddAll(Items, itemId, DuplicateReport::BothNames);
    AddAll(ExpeditionDestinations, GuidOf, DuplicateReport::BothNames);
    AddAll(Tags, tagKey, DuplicateReport::TagKey);
    AddAll(SurvivalEvents, GuidOf, DuplicateReport::RefusedName);
    AddAll(ExpeditionEvents, GuidOf, DuplicateReport::RefusedName);
    AddAll(ReportEvents, GuidOf, DuplicateReport::RefusedName);
    AddAll(SystemEvents, GuidOf, DuplicateReport::RefusedName);
    AddAll(Goals, GuidOf, DuplicateReport::RefusedName);
    AddAll(Resources, resourceId, DuplicateReport::BothNames);
    AddAll(ShipSystems, GuidOf, DuplicateReport::BothNames);
    AddAll(SystemStatusEvents, GuidOf, DuplicateReport::BothNames);
    AddAll(Missions, GuidOf, DuplicateReport::BothNames);
}

// Takes whichever key the asset was indexed under, not only a GUID. An unknown id gives null and
// adds nothing to the map.
DataAsset* SurvivalReferenceList::FindReferenceObjectByGUID(const std::string& id) {
    const auto found = _objects.find(id);
    return found == _objects.end() ? nullptr : found->second;
}

} // namespace quelvar
