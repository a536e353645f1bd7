#pragma once

#include "frontend/tooltips/TooltipPanel.h"
#include "platform/l10n/LocalizedString.h"
#include "platform/lifetime/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "station/workshop/CraftingSummary.h"

#include <optional>
#include <vector>

namespace quelvar {

class CraftingData;
class ExpeditionData;
class LengthsRanges;
class PlayerResources;
struct CraftingOperation;
class CraftingItemUITooltipContent;

struct CraftingItemUITooltipSettings {
    platform::Weak<platform::Label> ItemNameField;
    std::vector<CraftingSummaryController::SummarySlotController> Resources;
    LengthsRanges* Lengths = nullptr;
    platform::Weak<platform::Widget> TimeHolder;
    // The duration icons are made like this one.
    platform::Rect TimeIconTemplate;
    std::optional<platform::Sprite> TimeIcon;
    PlayerResources* Store = nullptr;
    // Its planned job's reservation counts as free.
    CraftingData* Workshop = nullptr;
    ExpeditionData* Expedition = nullptr;
    platform::LocalizedString OperationTimeTerm;
    platform::LocalizedString OnExpeditionTerm;
};

// A workshop entry's operation: its name, its duration icons and each resource it takes.
class CraftingItemUITooltipContentHandler : public TooltipContentHandler {
public:
    CraftingItemUITooltipContentHandler(platform::Widget& panel, CraftingItemUITooltipSettings settings)
        : TooltipContentHandler(panel), _settings(std::move(settings)) {}

    void HandleContent(const TooltipContent& content) override;
    // Std::out_of_range for an item's action outside CRAFT..UPGRADE.
    static std::optional<CraftingOperation> OperationOf(const CraftingItemUITooltipContent& content);

    const std::vector<platform::Weak<platform::Image>>& TimeIcons() const { return _currentTimesIcons; }

private:
    void SetTimeIcons(const CraftingOperation& operation);
    void SetResourceSlots(const CraftingOperation& operation, bool recycling) const;

    CraftingItemUITooltipSettings _settings;
    std::vector<platform::Weak<platform::Image>> _currentTimesIcons;
};

} // namespace quelvar
