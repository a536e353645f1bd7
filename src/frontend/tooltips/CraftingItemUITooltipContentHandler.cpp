#include "frontend/tooltips/CraftingItemUITooltipContentHandler.h"

#include "frontend/tooltips/TooltipText.h"
#include "frontend/tooltips/WindowTooltipContents.h"
#include "platform/log/Log.h"
#include "platform/scene/TypeName.h"
#include "station/workshop/LengthsRanges.h"
#include "survival/crafting/CraftingData.h"
#include "survival/expeditions/ExpeditionData.h"
#include "survival/items/CraftingOperation.h"
#include "survival/items/Item.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"
#include "survival/systems/ShipSystem.h"

#include <algorithm>
#include <stdexcept>

namespace quelvar {

using namespace tooltip_text;
using A = EPlannedCraftingAction;

std::optional<CraftingOperation>
CraftingItemUITooltipContentHandler::OperationOf(const CraftingItemUITooltipContent& content) {
    if (auto* item = content.Item) {
        switch (content.CraftingAction()) {
        case A::CRAFT:
            return item->GetCreateCost();
        case A::RECYCLE:
            return item->GetRecyclingCostForCurrentLevel();
        case A::REPAIR:
            if (const auto* durable = dynamic_cast<const Item*>(item))
                return durable->GetRepairCostsForCurrentLevel();
            platform::Log::Error(
                "Crafting operation was trying to get Repair cost for tooltip, but item was null. "
                "Returning default CraftingOperation object.");
            return CraftingOperation{};
        case A::UPGRADE:
            return item->GetUpgradeCostForCurrentLevel();
        case A::NONE:
            break;
        }
        throw std::out_of_range("craftingAction");
    }
    if (content.System && content.CraftingAction() == A::UPGRADE)
        return content.System->GetUpgradeCostForCurrentLevel();
    platform::Log::Error(
        "Tooltip couldn't get correct crafting operation. Returning default CraftingOperation object.");
    return CraftingOperation{};
}

void CraftingItemUITooltipContentHandler::HandleContent(const TooltipContent& content) {
    const auto* entry = dynamic_cast<const CraftingItemUITooltipContent*>(&content);
    if (!entry) {
        const auto* panel = Panel();
        platform::Log::Error("Given content {0} is not a CraftingItemUITooltipContent in {1}",
                             platform::TypeName(typeid(content)), panel ? panel->Name : std::string());
        return;
    }
    const auto operation = OperationOf(*entry);
    if (!operation) {
        platform::Log::Error(
            "We're trying to set crafting operation information but craftingOperation is null.");
        return;
    }
    LocalizedString name;
    if (entry->Item) {
        name = entry->Item->BaseStaticData().Name();
    } else if (entry->System) {
        name = entry->System->NameTerm();
    } else {
        platform::Log::Error("Returning empty localized string!");
        name = {"NULL"};
    }
    const auto* bay = _settings.Expedition;
    const bool onExpeditionNote = bay && bay->RuntimeData().IsOngoing && entry->System &&
                                  !entry->System->AvailableInCraftingDuringExpedition() &&
                                  entry->CraftingAction() == A::UPGRADE;
    if (auto* field = _settings.ItemNameField.Get())
        field->Text =
            TermText(name) + " " + (onExpeditionNote ? TermText(_settings.OnExpeditionTerm) : std::string());
    SetTimeIcons(*operation);
    SetResourceSlots(*operation, entry->CraftingAction() == A::RECYCLE);
}

void CraftingItemUITooltipContentHandler::SetTimeIcons(const CraftingOperation& operation) {
    const int count =
        _settings.Lengths
            ? _settings.Lengths->GetAmountOfLengthsIconsForRange(operation.MinDays, operation.MaxDays)
            : 0;
    auto* holder = _settings.TimeHolder.Get();
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<size_t>(i);
        if (index >= _currentTimesIcons.size() || !_currentTimesIcons[index]) {
            if (!holder) break;
            auto rect = _settings.TimeIconTemplate;
            rect.X += static_cast<float>(i) * rect.Width;
            auto& icon = holder->AddChild<platform::Image>("TimeIcon" + std::to_string(i), rect);
            icon.BlocksPointer = false;
            if (index < _currentTimesIcons.size())
                _currentTimesIcons[index] = &icon;
            else
                _currentTimesIcons.emplace_back(&icon);
        }
        auto* icon = _currentTimesIcons[index].Get();
        icon->Visible = true;
        icon->Sprite = _settings.TimeIcon;
    }
    for (size_t i = static_cast<size_t>(std::max(count, 0)); i < _currentTimesIcons.size(); ++i)
        if (auto* icon = _currentTimesIcons[i].Get()) icon->Visible = false;
}

void CraftingItemUITooltipContentHandler::SetResourceSlots(const CraftingOperation& operation,
                                                           bool recycling) const {
    const auto* workshop = _settings.Workshop;
    for (size_t i = 0; i < _settings.Resources.size(); ++i) {
        const auto& slot = _settings.Resources[i];
        if (i >= operation.Resources.size()) {
            slot.SetActive(false);
            continue;
        }
        const auto& resource = operation.Resources[i];
        if (resource.Amount == 0 || !resource.Resource) {
            slot.SetActive(false);
            continue;
        }
        slot.SetActive(true);
        const auto icon = resource.Resource->Icon();
        if (recycling) {
            slot.SetTextAndIcon(icon, Format("+{0}", {std::to_string(resource.Amount)}));
            continue;
        }
        const int available =
            _settings.Store && workshop
                ? _settings.Store->GetResourceValueForCraftingUI(*resource.Resource, workshop->RuntimeData())
                : 0;
        const bool reservable = _settings.Store && workshop &&
                                _settings.Store->CanLockForCraftingUI(resource, workshop->RuntimeData());
        slot.SetTextAndIcon(icon, Format("<color={2}>{0}/{1}</color={2}>",
                                         {std::to_string(std::clamp(available, 0, resource.Amount)),
                                          std::to_string(resource.Amount), reservable ? "green" : "red"}));
    }
}

} // namespace quelvar
