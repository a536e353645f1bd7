#include "frontend/tooltips/CraftingTooltipContentHandler.h"

#include "frontend/tooltips/PropTooltipContents.h"
#include "frontend/tooltips/TooltipText.h"
#include "platform/errors/EngineException.h"
#include "platform/ui/Label.h"
#include "survival/crafting/CraftingData.h"
#include "survival/expeditions/ExpeditionData.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Item.h"
#include "survival/items/ItemList.h"
#include "survival/items/PlayerResources.h"
#include "survival/systems/ShipSystem.h"
#include "survival/systems/SuitData.h"

#include <optional>
#include <stdexcept>

namespace quelvar {

using namespace tooltip_text;
using A = EPlannedCraftingAction;

namespace {

constexpr std::string_view COUNT_LINE = "{0} <color=green>{1}</color=green>";
constexpr std::string_view RED_STATUS = "{0}{1}: <color=red>{2}</color=red>";
constexpr std::string_view YELLOW_STATUS = "{0}{1}: <color=yellow>{2}</color=yellow>";

// A per-level cost the authored lists do not cover counts as no cost.
template <typename Read> std::optional<CraftingOperation> CostOf(Read read) {
    try {
        return read();
    } catch (const platform::EngineException&) {
        return std::nullopt;
    }
}

} // namespace

bool CraftingTooltipContentHandler::ExpeditionOutOrPlanned() const {
    const auto* bay = _settings.Expedition;
    return bay && (bay->RuntimeData().IsOngoing || bay->RuntimeData().IsPlanned);
}

int CraftingTooltipContentHandler::CountFor(EPlannedCraftingAction action) const {
    if (action == A::NONE) throw std::out_of_range("craftingAction");
    const auto* workshop = _settings.Crafting;
    if (!workshop || !_settings.Resources || !_settings.Items) return 0;
    const int level = workshop->SystemLevel();
    const auto reservable = [&](const std::optional<CraftingOperation>& cost) {
        return cost && _settings.Resources->CanLockForCraftingUI(cost->Resources, workshop->RuntimeData());
    };
    const auto levelAllows = [level](const std::optional<CraftingOperation>& cost) {
        return cost && cost->RequiredSystemLevel <= level;
    };
    int count = 0;
    for (auto* item : _settings.Items->Items) {
        if (!item) continue;
        const auto& runtime = item->BaseRuntimeData();
        switch (action) {
        case A::CRAFT: {
            const auto& cost = item->GetCreateCost();
            const auto* consumable = dynamic_cast<const ConsumableRemedium*>(item);
            const bool wanted = (!runtime.IsAvailable() && !runtime.IsOnExpedition()) ||
                                (consumable && consumable->RuntimeData().Amount() <=
                                                   consumable->StaticData().MaxAmount() - 1);
            count += cost.RequiredSystemLevel <= level && wanted && reservable(cost);
            break;
        }
        case A::RECYCLE:
            count += runtime.IsAvailable() && item->IsLockable() &&
                     levelAllows(CostOf([item] { return item->GetRecyclingCostForCurrentLevel(); }));
            break;
        case A::REPAIR: {
            const auto* durable = dynamic_cast<const Item*>(item);
            if (!durable) break;
            const auto cost = CostOf([durable] { return durable->GetRepairCostsForCurrentLevel(); });
            count += levelAllows(cost) && item->IsDamaged() && reservable(cost) && item->IsLockable() &&
                     runtime.IsAvailable();
            break;
        }
        case A::UPGRADE: {
            if (!item->IsUpgradable()) break;
            const auto cost = CostOf([item] { return item->GetUpgradeCostForCurrentLevel(); });
            count += levelAllows(cost) && reservable(cost) && item->IsLockable();
            break;
        }
        case A::NONE:
            break;
        }
    }
    if (action != A::UPGRADE) return count;
    const bool bayFree = !ExpeditionOutOrPlanned();
    const bool onPlanet = _settings.Expedition && _settings.Expedition->RuntimeData().CurrentPlanetDeck;
    for (auto* system : _settings.ShipSystems) {
        if (!system) continue;
        const bool bayOrSuit = system == static_cast<const ShipSystem*>(_settings.Suit) ||
                               system == static_cast<const ShipSystem*>(_settings.Expedition);
        if (!(system->AvailableInCraftingDuringExpedition() || bayFree) || !system->IsUpgradable() ||
            !system->IsAvailable() || (bayOrSuit && !(bayFree && onPlanet)))
            continue;
        const auto cost = CostOf([system] { return system->GetUpgradeCostForCurrentLevel(); });
        count += levelAllows(cost) && reservable(cost);
    }
    return count;
}

std::string CraftingTooltipContentHandler::StatusPiece(const CraftingTooltipContent& content) const {
    const auto* workshop = content.Crafting;
    if (!workshop) return _systemStatusString;
    const auto& runtime = workshop->RuntimeData();
    if (!runtime.IsRepaired)
        return Format(RED_STATUS,
                      {std::string(NL), TermText(content.StatusName), TermText(content.DamagedStatus)});
    if (runtime.IsOngoing)
        return Format(YELLOW_STATUS,
                      {std::string(NL), TermText(content.StatusName), TermText(content.BusyStatus)});
    if (!workshop->IsAvailable())
        return Format(YELLOW_STATUS,
                      {std::string(NL), TermText(content.StatusName), TermText(content.UnavailableStatus)});
    std::string piece(NL);
    for (const auto& [term, action] : {std::pair{&content.CraftableItemsTerm, A::CRAFT},
                                       std::pair{&content.RecyclableItemsTerm, A::RECYCLE},
                                       std::pair{&content.UpgradeableItemsTerm, A::UPGRADE},
                                       std::pair{&content.RepairableItemsTerm, A::REPAIR}})
        piece += Format(COUNT_LINE, {TermText(*term), std::to_string(CountFor(action))}) + std::string(NL);
    return piece;
}

void CraftingTooltipContentHandler::HandleContent(const TooltipContent& content) {
    const auto* workshop = dynamic_cast<const CraftingTooltipContent*>(&content);
    if (!workshop) return;
    _systemStatusString = StatusPiece(*workshop);
    const auto& names = workshop->CraftingNamesWithLevel;
    if (workshop->Crafting) {
        const int index = workshop->Crafting->SystemLevel() - 1;
        if (index >= 0 && static_cast<size_t>(index) < names.size())
            _levelNameString = TermText(names[static_cast<size_t>(index)]);
    }
    auto* label = _settings.Text.Get();
    const auto termLine = TermLine(workshop->AdditionalTooltipContent);
    if (termLine.empty()) {
        _termString.clear();
        if (label) label->Text = _levelNameString + _systemStatusString;
        return;
    }
    _termString = termLine;
    if (label) label->Text = _levelNameString + _systemStatusString + std::string(NL) + _termString;
}

} // namespace quelvar
