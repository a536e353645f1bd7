/*
 * Decides which items and ship systems the workshop can work on, and how their list entries look.
 * CountForAction tallies eligible and affordable candidates for a given action, while the two
 * LookOf functions judge one entry against the planned job. They test the candidate's flags first,
 * then fetch the cost through ScreenCost, compare the workshop's level, and look at resources
 * last. WorkshopState answers the questions about level, job, expedition and resources.
 */
#include "station/workshop/CraftingEligibility.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "survival/crafting/CraftingData.h"
#include "survival/expeditions/ExpeditionData.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Item.h"
#include "survival/items/PlayerResources.h"
#include "survival/systems/SuitData.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quelvar {

namespace {

using A = EPlannedCraftingAction;

// There are two ways to qualify: a craftable item that is neither available nor on an expedition,
// or a consumable with room for one more. With a maximum of 3, an amount of 2 passes and 3
// doesn't; the consumable path doesn't ask IsCraftable.
bool CanBeCrafted(const IItem& item) {
    const auto& runtime = item.BaseRuntimeData();
    if (!runtime.IsAvailable() && !runtime.IsOnExpedition() && item.BaseStaticData().IsCraftable())
        return true;
    const auto* consumable = dynamic_cast<const ConsumableRemedium*>(&item);
    return consumable && consumable->RuntimeData().Amount() <= consumable->StaticData().MaxAmount() - 1;
}

bool IsBayOrSuit(const ShipSystem& system) {
    return dynamic_cast<const ExpeditionData*>(&system) || dynamic_cast<const SuitData*>(&system);
}

bool LevelAllows(const WorkshopState& state, const CraftingOperation& cost) {
    return state.Level() >= cost.RequiredSystemLevel;
}

} // namespace

// Workshop and Resources are used unchecked by these methods and must be set; Expeditions may be
// null.
int WorkshopState::Level() const {
    return Workshop->SystemLevel();
}

const OngoingCraftingActionData& WorkshopState::PlannedJob() const {
    return Workshop->RuntimeData().PlannedCraftingActionData;
}

// Null Expeditions reads as no expedition here and as not on a planet in OnPlanet, so the bay and
// the suit don't qualify for an upgrade without it.
bool WorkshopState::ExpeditionOutOrPlanned() const {
    return Expeditions && (Expeditions->RuntimeData().IsOngoing || Expeditions->RuntimeData().IsPlanned);
}

bool WorkshopState::OnPlanet() const {
    return Expeditions && Expeditions->RuntimeData().CurrentPlanetDeck;
}

bool WorkshopState::CanReserve(const CraftingOperation& cost) const {
    return Resources->CanLockForCraftingUI(cost.Resources, Workshop->RuntimeData());
}

// An item whose cost lookup throws an EngineException is left out with a warning, so the rest of
// the list can still be built. Exceptions of unrelated types reach the caller.
std::optional<CraftingOperation> ScreenCost(IItem& item, EPlannedCraftingAction action) {
    try {
        return CostOfJob({action, &item, nullptr}, action);
    } catch (const platform::EngineException& error) {
        platform::Log::Warning("The workshop leaves {0} out: {1}", item.Name(), error.what());
        return std::nullopt;
    }
}

std::optional<CraftingOperation> ScreenCost(ShipSystem& system) {
    try {
        return system.GetUpgradeCostForCurrentLevel();
    } catch (const platform::EngineException& error) {
        platform::Log::Warning("The workshop leaves {0} out: {1}", system.Name(), error.what());
        return std::nullopt;
    }
}

ActionCounts CountForAction(const WorkshopState& state, EPlannedCraftingAction action,
                            const std::vector<IItem*>& items, const std::vector<ShipSystem*>& systems) {
    ActionCounts counts;
    // Affordable never exceeds Eligible: each grows by a bool, 0 or 1, and a candidate that can't
    // be paid for raises only Eligible.
    const auto count = [&counts](bool eligible, bool affordable) {
        counts.Eligible += eligible;
        counts.Affordable += eligible && affordable;
    };
    for (auto* item : items) {
        const auto& runtime = item->BaseRuntimeData();
        const auto& authored = item->BaseStaticData();
        // The flags come first, so a per-level cost is read only where it applies.
        bool flags = false;
        switch (action) {
        case A::CRAFT:
            flags = CanBeCrafted(*item);
            break;
        case A::RECYCLE:
            flags = runtime.IsAvailable() && item->IsLockable() && authored.IsRecyclable();
            break;
        case A::REPAIR:
            // Repair is limited to the class Item; another kind of IItem doesn't count even when
            // it reports damage.
            flags = dynamic_cast<Item*>(item) && item->IsDamaged() && runtime.IsAvailable() &&
                    item->IsLockable() && authored.IsRepairable();
            break;
        case A::UPGRADE:
            flags = item->IsUpgradable() && item->IsLockable() && authored.IsUpgradeable();
            break;
        // The flags stay false, so the counts stay at zero; LookOfItemEntry throws for the same
        // action.
        case A::NONE:
            break;
        }
        if (!flags) continue;
        const auto cost = ScreenCost(*item, action);
        if (!cost || !LevelAllows(state, *cost)) continue;
        // Recycling counts as affordable without a resource test.
        count(true, action == A::RECYCLE || state.CanReserve(*cost));
    }
    // Systems take part in upgrades only, so the other actions are finished here.
    if (action != A::UPGRADE) return counts;
    for (auto* system : systems) {
        // An ongoing or planned expedition drops a system that isn't available during expeditions.
        // The bay and the suit are stricter: they need no expedition and a planet deck, whatever
        // the first test says.
        const bool flags =
            (system->AvailableInCraftingDuringExpedition() || !state.ExpeditionOutOrPlanned()) &&
            system->IsUpgradable() && system->IsAvailable() &&
            (!IsBayOrSuit(*system) || (!state.ExpeditionOutOrPlanned() && state.OnPlanet()));
        if (!flags) continue;
        const auto cost = ScreenCost(*system);
        if (!cost || !LevelAllows(state, *cost)) continue;
        count(true, state.CanReserve(*cost));
    }
    return counts;
}

EntryLook LookOfItemEntry(const WorkshopState& state, IItem& item, const EntryTerms& terms) {
    const auto& job = state.PlannedJob();
    const auto action = job.PlannedCraftingAction;
    const auto& runtime = item.BaseRuntimeData();
    const auto& authored = item.BaseStaticData();
    // The planned job's own item stays reservable even when IsLockable() is false, so its entry
    // doesn't vanish from the list. The match is by ItemId, not by object.
    const bool planned = job.Item && job.Item->ItemId() == item.ItemId();
    const bool reservable = item.IsLockable() || planned;
    bool visible = false;
    switch (action) {
    case A::CRAFT:
        visible = CanBeCrafted(item);
        break;
    case A::RECYCLE:
        visible = runtime.IsAvailable() && authored.IsRecyclable() && reservable;
        break;
    case A::REPAIR:
        visible = dynamic_cast<Item*>(&item) && item.IsDamaged() && authored.IsRepairable() && reservable &&
                  runtime.IsAvailable();
        break;
    case A::UPGRADE:
        visible = item.IsUpgradable() && reservable;
        break;
    case A::NONE:
        throw std::out_of_range("plannedCraftingAction: the list shows no entries without an action");
    }
    EntryLook look;
    if (!visible) return look;
    const auto cost = ScreenCost(item, action);
    if (!cost) return look;
    // With a required level of 2, a workshop at 1 hides the entry and one at 2 shows it; at 3 it
    // shows unless the cost is limited to exactly the required level.
    if (state.Level() < cost->RequiredSystemLevel ||
        (cost->AvailableOnlyOnRequiredSystemLevel && state.Level() > cost->RequiredSystemLevel))
        return look;
    look.Visible = true;
    look.Interactable = action == A::RECYCLE || state.CanReserve(*cost);
    if (!look.Interactable) look.DisabledReason = terms.NoResources;
    return look;
}

// With ignoreSystemLevel a system that fails the level test is still listed, but a visible entry
// is then never interactable: it gets a disabled reason even when level and resources would do.
EntryLook LookOfSystemEntry(const WorkshopState& state, ShipSystem& system, bool ignoreSystemLevel,
                            const EntryTerms& terms) {
    EntryLook look;
    if (state.PlannedJob().PlannedCraftingAction != A::UPGRADE || !system.IsUpgradable() ||
        !system.IsAvailable())
        return look;
    // Hidden rather than disabled, and ignoreSystemLevel doesn't lift this rule.
    if (IsBayOrSuit(system) && (state.ExpeditionOutOrPlanned() || !state.OnPlanet())) return look;
    const auto cost = ScreenCost(system);
    if (!cost) return look;
    if (state.Level() < cost->RequiredSystemLevel) {
        if (!ignoreSystemLevel) return look;
    } else if (cost->AvailableOnlyOnRequiredSystemLevel && state.Level() != cost->RequiredSystemLevel) {
        if (!ignoreSystemLevel) return look;
    }
    look.Visible = true;
    // Only an ongoing expedition disables the entry here; a merely planned one passes. This reason
    // comes before those for level and resources.
    if (!system.AvailableInCraftingDuringExpedition() && state.Expeditions &&
        state.Expeditions->RuntimeData().IsOngoing) {
        look.DisabledReason = terms.OnExpedition;
    } else if (ignoreSystemLevel) {
        // If terms.Level is "Level" and the required level is 3, the text reads "Level 3".
        look.DisabledReason = fmt::format("{0} {1}", terms.Level, cost->RequiredSystemLevel);
    } else if (state.CanReserve(*cost)) {
        // The one outcome that can be selected also shows the system label; the other visible ones
        // carry a DisabledReason instead.
        look.Interactable = true;
        look.ShowSystemLabel = true;
    } else {
        look.DisabledReason = terms.NoResources;
    }
    return look;
}

} // namespace quelvar
