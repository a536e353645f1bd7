/*
 * Reads the workshop's item and system lists from the survival scene's settings and reports where
 * their authored data can't carry a job through. CheckItem and CheckSystem turn each permitted job
 * into a Job record, and CheckJob applies the same two rules to each: a cost for every level and a
 * result event. CheckListed then compares the counted lists with the ones on the screen, and
 * CheckShelves looks at the ship view's shelves. Nothing here changes the content; findings only
 * go into the report.
 */
#include "WorkshopCheck.h"

#include "core/flow/SceneSettings.h"
#include "graph/events/QuelvarEvent.h"
#include "graph/events/SingleGraphEvents.h"
#include "platform/assets/AssetDatabase.h"
#include "station/shipview/ShipViewScene.h"
#include "survival/items/IItem.h"
#include "survival/items/Item.h"
#include "survival/items/ItemList.h"
#include "survival/systems/ShipSystem.h"

#include <fmt/format.h>

#include <algorithm>

namespace quelvar {

namespace {

constexpr const char* SCENE_FILE = "Survival";

// One job in the form CheckJob needs. It borrows the costs and the event, so both must outlive the
// call.
struct Job {
    std::string_view Name;
    const std::vector<CraftingOperation>* Costs;
    const QuelvarEvent* Result;
    // The levels the target can do the job from.
    int FirstLevel;
    int LastLevel;
};

void CheckJob(const std::string& where, const Job& job, ContentCheckReport& report) {
    // An empty range means the job can't be started, so its event isn't asked for either. An
    // upgrade for an item at level 3 of 3 has the range 3 to 2 and ends here.
    if (job.FirstLevel > job.LastLevel) return;
    for (int level = job.FirstLevel; level <= job.LastLevel; ++level) {
        // Levels count from 1, so a list of two costs covers levels 1 and 2, and level 3 is
        // reported. The first test is needed for level 0, which would pass the size test alone.
        if (level >= 1 && static_cast<size_t>(level) <= job.Costs->size()) continue;
        report.Error(
            fmt::format("{0}: no {1} cost entry for level {2} (it has {3}), so the workshop leaves it out",
                        where, job.Name, level, job.Costs->size()));
    }
    if (!job.Result)
        report.Error(fmt::format("{0}: no {1} event, so the job is paid for and nothing comes of it", where,
                                 job.Name));
}

void CheckItem(const IItem& item, ContentCheckReport& report) {
    const auto where = fmt::format("{0}: item {1}", item.SourceFile(), item.Name());
    const auto& authored = item.BaseStaticData();
    const int first = authored.Level();
    const int last = authored.MaxLevel();
    if (authored.IsCraftable()) {
        // Crafting has a single cost and no levels, so it is wrapped as a list of one and checked
        // for level 1 only. The list is a local because the Job keeps a pointer to it.
        const std::vector<CraftingOperation> create{authored.CreateCost()};
        CheckJob(where, {"crafting", &create, authored.CreateEvent(), 1, 1}, report);
        if (authored.CreateCost().Resources.empty())
            report.Error(fmt::format("{0}: its crafting costs nothing", where));
    }
    if (authored.IsRecyclable())
        CheckJob(where, {"recycling", &authored.RecyclingCosts(), authored.RecyclingEvent(), first, last},
                 report);
    // An upgrade starts from a level below the last, so a maximum of 3 needs costs for levels up
    // to 2. Recycling above also works at the last level.
    if (authored.IsUpgradeable())
        CheckJob(where, {"upgrade", &authored.UpgradeCosts(), authored.UpgradeEvent(), first, last - 1},
                 report);
    // Repair costs and events are in Item's own static data, not in what IItem offers, so other
    // kinds of item are passed over even when their repair flag is set.
    if (const auto* durable = dynamic_cast<const Item*>(&item); durable && authored.IsRepairable()) {
        const auto& repair = durable->StaticData();
        CheckJob(where, {"repair", &repair.RepairCost(), repair.RepairEvent(), first, last}, report);
    }
}

void CheckSystem(const ShipSystem& system, ContentCheckReport& report) {
    // The range starts at the system's current level, so costs for levels it has already passed
    // aren't asked for.
    CheckJob(fmt::format("{0}: system {1}", system.SourceFile(), system.Name()),
             {"upgrade", &system.UpgradeCosts(), system.UpgradeEvent(), system.SystemLevel(),
              system.MaxLevel() - 1},
             report);
}

template <typename Target>
void CheckListed(const std::vector<Target*>& counted, const std::vector<Target*>& listed,
                 std::string_view key, ContentCheckReport& report) {
    for (const auto* target : counted) {
        // Targets are matched by pointer, so the same asset must be in both lists; another asset
        // with an equal name doesn't count. Empty entries are skipped. The check goes one way: a
        // listed target that isn't counted brings no error.
        if (!target || std::find(listed.begin(), listed.end(), target) != listed.end()) continue;
        report.Error(fmt::format("{0}: CraftingView.{1} leaves out {2}, which the workshop's toggles count",
                                 SceneSettings::PathOf(SCENE_FILE), key, target->Name()));
    }
}

void CheckShelves(ContentCheckReport& report) {
    std::vector<ConsumableShelfRecord> shelves;
    SceneSettings(SCENE_FILE, "ShipView").Read("_consumableShelves", shelves);
    for (const auto& shelf : shelves) {
        // An overflow worth equal to the number of units still passes. With 3 units, a worth of 3
        // is accepted and a worth of 4 brings the warning.
        if (shelf._overflowWorth <= static_cast<int>(shelf._units.size())) continue;
        report.Warning(fmt::format(
            "{0}: ShipView._consumableShelves {1}: an overflow worth {2} is more than its {3} "
            "units, so the shelf shows no change between them",
            SceneSettings::PathOf(SCENE_FILE), shelf._name, shelf._overflowWorth, shelf._units.size()));
    }
}

} // namespace

void CheckWorkshop(const platform::AssetDatabase& database, ContentCheckReport& report) {
    const SceneSettings settings(SCENE_FILE, "CraftingView");
    const auto* items = settings.Asset<ItemList>(database, "_itemList");
    const auto systems = settings.AssetList<ShipSystem>(database, "_shipSystems");
    // Without an item list the check goes on with no items, so systems and shelves are still
    // checked.
    const std::vector<IItem*> counted = items ? items->Items : std::vector<IItem*>{};
    for (const auto* item : counted) {
        if (item) CheckItem(*item, report);
    }
    for (const auto* system : systems) {
        CheckSystem(*system, report);
    }
    CheckListed(counted, settings.AssetList<IItem>(database, "_listedItems"), "_listedItems", report);
    CheckListed(systems, settings.AssetList<ShipSystem>(database, "_listedSystems"), "_listedSystems",
                report);
    CheckShelves(report);
}

} // namespace quelvar
