#pragma once

#include "frontend/tooltips/TooltipPanel.h"
#include "platform/lifetime/Weak.h"
#include "platform/ui/Label.h"
#include "survival/crafting/EPlannedCraftingAction.h"

#include <string>
#include <vector>

namespace quelvar {

class CraftingData;
class CraftingTooltipContent;
class ExpeditionData;
class ItemList;
class PlayerResources;
class ShipSystem;
class SuitData;

struct CraftingTooltipSettings {
    platform::Weak<platform::Label> Text;
    PlayerResources* Resources = nullptr;
    ItemList* Items = nullptr;
    ExpeditionData* Expedition = nullptr;
    // Its level is the level every count is held against.
    CraftingData* Crafting = nullptr;
    std::vector<ShipSystem*> ShipSystems;
    SuitData* Suit = nullptr;
};

// The workshop prop: its level name, then either what could be worked on now or why nothing.
class CraftingTooltipContentHandler : public TooltipContentHandler {
public:
    CraftingTooltipContentHandler(platform::Widget& panel, CraftingTooltipSettings settings)
        : TooltipContentHandler(panel), _settings(std::move(settings)) {}

    void HandleContent(const TooltipContent& content) override;
    // What the action could work on now; std::out_of_range outside CRAFT..UPGRADE.
    int CountFor(EPlannedCraftingAction action) const;

private:
    std::string StatusPiece(const CraftingTooltipContent& content) const;
    bool ExpeditionOutOrPlanned() const;

    CraftingTooltipSettings _settings;
    std::string _systemStatusString;
    std::string _levelNameString;
    std::string _termString;
};

} // namespace quelvar
