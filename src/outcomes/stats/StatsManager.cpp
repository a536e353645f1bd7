/*
 * Records what happens in a run as day-stamped entries and computes the run's figures by counting
 * them. Each Add method for an entry stores it first, then passes its share to the lifetime
 * statistics, which a tutorial or an ongoing mission closes off. Five kinds of entry live in
 * shared lists that graphs can read, the other six in the plain record _lists. Saving writes both
 * groups as one JSON object, and loading fills the record and then moves the five kinds over.
 * Saving relies on lists only growing between loads.
 */
#include "outcomes/stats/StatsManager.h"

#include "core/save/SaveEvent.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/stats/GlobalStats.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "survival/decks/PlanetDeck.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/ItemList.h"
#include "survival/items/ItemManager.h"

#include <algorithm>
#include <set>

namespace quelvar {

namespace {

using G = GlobalStats;

// Ids compared with the item ids in rationing and crafting entries. Food and water are also looked
// up under them on the item manager's list.
constexpr std::string_view ITEM_FOOD = "item_food";
constexpr std::string_view ITEM_WATER = "item_water";
constexpr std::string_view ITEM_MEDKIT = "item_medkit";
constexpr std::string_view ITEM_SOCK = "item_sock";

// Rations of a consumable times its consume ratio. Without the item manager or
// the consumable the figure is 0, with a warning: an end screen must not fail on it.
float ConsumedAmount(int rationCount, std::string_view itemId) {
    // Returning early keeps a run without such rations from logging a warning. Otherwise 6 rations
    // at a ratio of 0.25 give 1.5.
    if (rationCount == 0) return 0;
    const auto* items = ItemManager::Instance();
    const auto* consumable =
        dynamic_cast<const ConsumableRemedium*>(items ? items->GetItemList().GetItemOfId(itemId) : nullptr);
    if (!consumable) {
        platform::Log::Warning(
            "No consumable {0} on the item manager's list: its consumed amount counts as 0", itemId);
        return 0;
    }
    return static_cast<float>(rationCount) * consumable->StaticData().ConsumeRatio();
}

template <typename Entry> std::shared_ptr<JournalList<Entry>> ReadOnlyList() {
    auto list = std::make_shared<JournalList<Entry>>();
    // The mark makes Append, the graphs' way in, throw. The journal's own Add does not look at it,
    // so the manager can still write.
    list->MarkReadOnly();
    return list;
}

// Empties the journal's list in place, so graphs keep reading the same object.
template <typename Entry> void Refill(JournalList<Entry>& list, std::vector<Entry>& entries) {
    // Entries are moved out of the record, whose list is then emptied, so that they are held in
    // one place only.
    list.Clear();
    for (auto& entry : entries)
        list.Add(std::move(entry));
    entries.clear();
}

template <typename List, typename Predicate> int CountIf(const List& list, Predicate predicate) {
    return static_cast<int>(std::ranges::count_if(list, predicate));
}

} // namespace

StatsManager::StatsManager(StatsManagerLinks links)
    : _links(std::move(links)), _statusChanges(ReadOnlyList<CharacterStatusChangeStatsEntry>()),
      _expeditions(ReadOnlyList<ExpeditionStatsEntry>()), _crafting(ReadOnlyList<CraftingStatsEntry>()),
      _systemUpgrades(ReadOnlyList<ShipSystemUpgradeStatsEntry>()), _tests(ReadOnlyList<TestStatsEntry>()) {}

void StatsManager::CustomAwake() {
    // The first manager awake becomes the instance and installs itself as the recorder. A later
    // one leaves both alone but still registers for saving.
    if (!_instance) {
        _instance = this;
        StatsRecorder::Install(*this, LifetimeToken());
    }
    Register();
}

void StatsManager::CustomTeardown() {
    Unregister();
    // Only the current instance clears the pointer, so tearing down a second manager does not take
    // away the first.
    if (_instance.Get() == this) _instance.Reset();
    StatsRecorder::Uninstall(*this);
}

std::string StatsManager::ID() const {
    return std::string(STATS_MANAGER_ID) + Object().Name();
}

void StatsManager::Register() {
    // Without a save event the journal is started empty here.
    if (_links.Save)
        _links.Save->RegisterListener(*this);
    else
        ResetData();
}

void StatsManager::Unregister() {
    if (_links.Save) _links.Save->UnregisterListener(*this);
}

void StatsManager::ResetData() {
    // An empty object has none of the lists, so loading it empties them all and drops the kept
    // texts in the same pass.
    Deserialize("{}");
}

std::string StatsManager::Serialize() const {
    SaveText text;
    AppendSerialized(text);
    return text.Joined();
}

// The record's text, field by field as StatsManagerRecord writes it; only entries added since
// the last save are written anew.
void StatsManager::AppendSerialized(SaveText& text) const {
    text += '{';
    // Counts the lists written so far and picks the slot of kept text for each. The calls below
    // must therefore keep their order between saves, or a list would continue another's text; at()
    // throws when there are more lists than slots.
    size_t field = 0;
    const auto append = [&](std::string_view key, const auto& list) {
        auto& kept = _keptTexts.at(field++);
        // With 3 entries kept and 5 in the list, only entries 3 and 4 are turned into text and
        // added behind the old ones. An entry changed after it was saved would keep its old text.
        for (size_t i = kept.Count; i < list.size(); ++i) {
            if (i > 0) kept.Text += ',';
            kept.Text += platform::json::DumpCompact(platform::json::Json(list[i]));
        }
        kept.Count = list.size();
        // The field number has already moved on, so it is 1 for the first list, which needs no
        // comma before it.
        if (field > 1) text += ',';
        text += '"';
        text += key;
        text += "\":[";
        text.Refer(kept.Text);
        text += ']';
    };
    // The five shared lists are read from their own objects, because their counterparts in _lists
    // are empty after loading. Each key has to match the record's field name, or loading would not
    // find the list again.
    append("CharacterStatusChangeStatsEntries", *_statusChanges);
    append("ExpeditionStatsEntries", *_expeditions);
    append("EventStatsEntries", _lists.EventStatsEntries);
    append("SystemUpgradeStatsEntries", *_systemUpgrades);
    append("CraftingStatsEntries", *_crafting);
    append("TestStatsEntries", *_tests);
    append("NeedStatsEntries", _lists.NeedStatsEntries);
    append("RationingStatsEntries", _lists.RationingStatsEntries);
    append("ItemCollectedStatsEntries", _lists.ItemCollectedStatsEntries);
    append("AvailableDestintionsStatsEntries", _lists.AvailableDestintionsStatsEntries);
    append("YesNoDecisionsEntries", _lists.YesNoDecisionsEntries);
    text += '}';
}

void StatsManager::Deserialize(const std::string& jsonData) {
    // The kept texts belong to the old entries. If 10 were kept and 4 are loaded, the next save
    // would otherwise write the old 10 and skip the new ones.
    _keptTexts = {};
    // Lists absent from older records come back empty.
    _lists = platform::json::FromJson<StatsManagerRecord>(jsonData);
    for (auto& entry : _lists.AvailableDestintionsStatsEntries) {
        auto& planet = entry.Planet;
        // Turns a saved planet id back into a pointer, which needs the save event for the lookup.
        // An object that is not a PlanetDeck counts as not found, leaving the pointer null.
        if (planet.SavedGuid.empty() || !_links.Save) continue;
        planet.Deck = dynamic_cast<PlanetDeck*>(_links.Save->FindReferenceObjectByID(planet.SavedGuid));
        if (!planet.Deck)
            platform::Log::Warning(
                "Stats journal: the planet '{0}' of a destinations entry is not known; kept as saved",
                planet.SavedGuid);
    }
    // This comes last because it takes the entries out of the record; the other six kinds stay
    // there.
    Refill(*_statusChanges, _lists.CharacterStatusChangeStatsEntries);
    Refill(*_expeditions, _lists.ExpeditionStatsEntries);
    Refill(*_crafting, _lists.CraftingStatsEntries);
    Refill(*_systemUpgrades, _lists.SystemUpgradeStatsEntries);
    Refill(*_tests, _lists.TestStatsEntries);
}

void StatsManager::AddDayToEntry(StatsEntry& entry) const {
    // Both links are optional: without them an entry gets day 0 and counts as not on a planet.
    // Values the caller put in these fields are overwritten.
    entry.Day = _links.ActualDay ? _links.ActualDay() : 0;
    entry.OnPlanet = _links.IsOnPlanet && _links.IsOnPlanet();
}

bool StatsManager::CanAddToGlobalStat() const {
    // Either condition alone closes the lifetime statistics. The run's journal does not ask here,
    // so tutorial and mission runs still have their own figures.
    if (_links.IsTutorial && _links.IsTutorial->Value) return false;
    return !(_links.IsMissionOngoing && _links.IsMissionOngoing());
}

void StatsManager::AddGlobalData(std::string_view key, int amount) {
    if (CanAddToGlobalStat() && _links.Global) _links.Global->AddData(key, amount);
}

void StatsManager::AddGlobalDataToList(std::string_view key, const std::string& value) {
    if (CanAddToGlobalStat() && _links.Global) _links.Global->AddDataToList(key, value);
}

int StatsManager::GetGlobalData(std::string_view key) const {
    // Reading does not pass the gate, so lifetime figures can be shown during a tutorial or
    // mission.
    return _links.Global ? _links.Global->GetData(key) : 0;
}

template <typename Entry> void StatsManager::Append(std::vector<Entry>& list, Entry entry) {
    // The entry is stamped before it is moved into the list, since afterwards the local copy no
    // longer holds it.
    AddDayToEntry(entry);
    list.push_back(std::move(entry));
}

template <typename Entry> void StatsManager::Append(JournalList<Entry>& list, Entry entry) {
    AddDayToEntry(entry);
    list.Add(std::move(entry));
}

void StatsManager::AddCharacterStatusChangeStatsEntry(CharacterStatusChangeStatsEntry entry) {
    Append(*_statusChanges, std::move(entry));
}

void StatsManager::AddEventStatsEntry(EventStatsEntry entry) {
    Append(_lists.EventStatsEntries, std::move(entry));
}

void StatsManager::AddNeedStatsEntry(NeedStatsEntry entry) {
    Append(_lists.NeedStatsEntries, std::move(entry));
}

void StatsManager::AddRationingStatsEntry(RationingStatsEntry entry) {
    Append(_lists.RationingStatsEntries, std::move(entry));
}

void StatsManager::AddYesNoDecisionStatsEntry(YesNoDecisionStatsEntry entry) {
    Append(_lists.YesNoDecisionsEntries, std::move(entry));
}

void StatsManager::AddAvailableDestinationsChangeStatsEntry(AvailableDestinationsChangeStatsEntry entry) {
    // Planet and count are read before the entry is moved away.
    const PlanetDeck* planet = entry.Planet.Deck;
    const int available = entry.AvailableDestinations;
    Append(_lists.AvailableDestintionsStatsEntries, std::move(entry));
    if (!planet || !CanAddToGlobalStat()) return;
    const std::string key = planet->Name() + "_dst_discovered";
    // The counter follows the highest count seen, never lowered.
    const int stored = GetGlobalData(key);
    // Only the difference is added, because AddData can only add. With 3 stored, a count of 5 adds
    // 2, and a later count of 4 adds nothing.
    if (stored < available) AddGlobalData(key, available - stored);
}

void StatsManager::AddExpeditionStatsEntry(ExpeditionStatsEntry entry) {
    // Taken now because the entry is moved into the journal before the lifetime figures are
    // updated.
    const bool successful = entry.IsSuccessful;
    const int itemsTaken = static_cast<int>(entry.IdsOfItemsTaken.size());
    Append(*_expeditions, std::move(entry));
    if (!CanAddToGlobalStat()) return;
    AddGlobalData(G::EXPEDITIONS_MADE, 1);
    if (successful) AddGlobalData(G::EXPEDITIONS_SUCCESSFUL, 1);
    AddGlobalData(G::ITEMS_COLLECTED_ON_EXPEDITIONS, itemsTaken);
}

void StatsManager::AddCraftingStatsEntry(CraftingStatsEntry entry) {
    const std::string itemId = entry.CraftedItemId;
    const auto action = entry.Action;
    Append(*_crafting, std::move(entry));
    if (!CanAddToGlobalStat()) return;
    // A crafted sock raises two counters, this one and the general one for crafted items below.
    if (itemId == ITEM_SOCK && action == EPlannedCraftingAction::CRAFT)
        AddGlobalData(G::CRAFTED_SOCK_PUPPETS, 1);
    switch (action) {
    case EPlannedCraftingAction::CRAFT:
        AddGlobalData(G::CRAFTED_ITEMS, 1);
        break;
    case EPlannedCraftingAction::RECYCLE:
        AddGlobalData(G::RECYCLED_ITEMS, 1);
        break;
    case EPlannedCraftingAction::REPAIR:
        AddGlobalData(G::REPAIRED_ITEMS, 1);
        break;
    case EPlannedCraftingAction::UPGRADE:
        // The counter rises with each upgrade, while the list takes an id once: upgrading the same
        // item twice adds 2 to the counter and one id to the list.
        AddGlobalData(G::UPGRADED_ITEMS, 1);
        AddGlobalDataToList(G::UNIQUE_UPGRADED_ITEM_LIST, itemId);
        break;
    case EPlannedCraftingAction::NONE:
        break;
    }
}

void StatsManager::AddSystemUpgradeStatsEntry(ShipSystemUpgradeStatsEntry entry) {
    const std::string systemId = entry.ShipSystemId;
    const int level = entry.SystemLevel;
    Append(*_systemUpgrades, std::move(entry));
    if (!CanAddToGlobalStat()) return;
    // A system joins the list only when an entry has exactly the top level, whereas the counter
    // below rises at each upgrade.
    if (level == MAX_SYSTEM_LEVEL) AddGlobalDataToList(G::UNIQUE_UPGRADED_SYSTEM_LIST, systemId);
    AddGlobalData(G::UPGRADED_SYSTEMS, 1);
}

void StatsManager::AddItemCollectedStatsEntry(ItemCollectedStatsEntry entry) {
    const bool fromExpedition = entry.FromExpedition;
    Append(_lists.ItemCollectedStatsEntries, std::move(entry));
    AddGlobalData(fromExpedition ? G::ITEMS_COLLECTED_ON_EXPEDITIONS : G::ITEMS_COLLECTED_IN_SCAVENGE_MODE,
                  1);
}

void StatsManager::AddTestStatsEntry(TestStatsEntry entry) {
    // A full copy, because the lambda and the comparisons below read the test after the entry has
    // been moved.
    const TestStatsEntry test = entry;
    Append(*_tests, std::move(entry));
    if (!CanAddToGlobalStat()) return;
    // Raises the "made" counter and, for a passed test, its "passed" partner. A passed crew test
    // of "attr_int" thus raises six counters: two general, two for crew and two for wits. An
    // attribute id not named below adds nothing beyond the general and crew pairs.
    const auto count = [this, &test](std::string_view made, std::string_view passed) {
        AddGlobalData(made, 1);
        if (test.IsPassed) AddGlobalData(passed, 1);
    };
    count(G::TEST_MADE, G::TEST_PASSED);
    if (test.IsCrewTest) count(G::TEST_CREW_MADE, G::TEST_CREW_PASSED);
    if (test.TestedAttributeId == "attr_agl")
        count(G::TEST_AGILITY_MADE, G::TEST_AGILITY_PASSED);
    else if (test.TestedAttributeId == "attr_int")
        count(G::TEST_WITS_MADE, G::TEST_WITS_PASSED);
    else if (test.TestedAttributeId == "attr_str")
        count(G::TEST_STRENGTH_MADE, G::TEST_STRENGTH_PASSED);
}

void StatsManager::AddScavengeStats(const ScavengeEntry& entry) {
    // A scavenge leaves no entry in the journal, so with the gate closed nothing of it is
    // recorded.
    if (!CanAddToGlobalStat()) return;
    AddGlobalData(G::SCAVENGED_SOUPS, entry.TotalSoups);
    AddGlobalData(G::SCAVENGED_ITEMS, entry.TotalItems);
    AddGlobalData(G::TOTAL_TRY_EVACUATIONS, 1);
    if (entry.IsSuccessful) AddGlobalData(G::SUCCESSFUL_EVACUATIONS, 1);
    AddGlobalData(G::TOTAL_CHARACTERS_DEAD_ON_SCAVENGE, entry.LeftForDead);
    // The ids are optional; without them the totals above have still been counted.
    if (!entry.ItemsIds) return;
    for (const auto& id : *entry.ItemsIds)
        AddGlobalDataToList(G::SCAVENGED_ITEMS_IDS, id);
}

int StatsManager::CountRationed(std::string_view itemId) const {
    // Counts entries, so each rationing entry stands for one ration. Soup and water scale this
    // number by the consume ratio, while medkits and socks use it as it is.
    return CountIf(_lists.RationingStatsEntries,
                   [itemId](const auto& entry) { return entry.ItemId == itemId; });
}

int StatsManager::CountCrafted(EPlannedCraftingAction action) const {
    return CountIf(*_crafting, [action](const auto& entry) { return entry.Action == action; });
}

float StatsManager::GetSoupConsumedStat() const {
    return ConsumedAmount(CountRationed(ITEM_FOOD), ITEM_FOOD);
}

float StatsManager::GetWaterConsumedStat() const {
    return ConsumedAmount(CountRationed(ITEM_WATER), ITEM_WATER);
}

int StatsManager::GetMedkitsUsedStat() const {
    return CountRationed(ITEM_MEDKIT);
}

int StatsManager::GetSockPuppetsUsedStat() const {
    return CountRationed(ITEM_SOCK);
}

int StatsManager::GetSuccessfulExpeditionCountStat() const {
    return CountIf(*_expeditions, [](const auto& entry) { return entry.IsSuccessful; });
}

int StatsManager::GetExpeditionCountStat() const {
    return static_cast<int>(_expeditions->size());
}

int StatsManager::GetSuccessfulExpeditionsWithUniqueDestinationsCountStat() const {
    // The set keeps each destination once: three successes at two places give 2. Failed
    // expeditions are left out.
    std::set<std::string> destinations;
    for (const auto& entry : *_expeditions) {
        if (entry.IsSuccessful) destinations.insert(entry.DestinationId);
    }
    return static_cast<int>(destinations.size());
}

int StatsManager::GetItemsCollectedOnExpeditionsCountStat() const {
    int total = 0;
    // Failed expeditions count here too, with whatever items their entries list.
    for (const auto& entry : *_expeditions)
        total += static_cast<int>(entry.IdsOfItemsTaken.size());
    return total;
}

int StatsManager::GetItemsCraftedCountStat() const {
    return CountCrafted(EPlannedCraftingAction::CRAFT);
}

int StatsManager::GetItemsRecycledCountStat() const {
    return CountCrafted(EPlannedCraftingAction::RECYCLE);
}

int StatsManager::GetItemsUpgradedCountStat() const {
    return CountCrafted(EPlannedCraftingAction::UPGRADE);
}

int StatsManager::GetDaysSurvivedStat() const {
    // The day comes from a link and not from the entries, so an unset link gives 0 with a warning.
    if (!_links.SurvivalDay) {
        platform::Log::Warning("No Survival Data set up in StatsManager");
        return 0;
    }
    return _links.SurvivalDay();
}

int StatsManager::GetYesDecisionCountStat() const {
    // This and the count of no decisions split the same list, so together they add up to its size.
    return CountIf(_lists.YesNoDecisionsEntries, [](const auto& entry) { return entry.YesDecision; });
}

int StatsManager::GetNoDecisionCountStat() const {
    return CountIf(_lists.YesNoDecisionsEntries, [](const auto& entry) { return !entry.YesDecision; });
}

} // namespace quelvar
