/*
 * Loads a ship system's authored settings, finds its upgrade cost, ties it to the save event and
 * fills the texts of a blocked panel.
 */
#include "survival/systems/ShipSystem.h"

#include "core/save/SaveEvent.h"
#include "graph/events/SingleGraphEvents.h"
#include "survival/crew/AuthoredRecords.h"
#include "survival/items/PerLevel.h"

namespace quelvar {

// The caller names the field behind the expedition flag; if it is absent, the flag is false.
void ShipSystemSettings::Load(platform::AssetReader& reader, std::string_view duringExpeditionField) {
    Name.Term = reader.Optional<std::string>("_name");
    Icon = AuthoredSprite::Read(reader, "_icon");
    MaxLevel = reader.Optional<int>("_maxLevel", 1);
    reader.Reference("_upgradeEvent", UpgradeEvent);
    LoadRecords(reader, "_upgradeCosts", UpgradeCosts);
    AvailableInCraftingDuringExpedition = reader.Optional<bool>(duringExpeditionField, false);
}

const CraftingOperation& ShipSystem::GetUpgradeCostForCurrentLevel() const {
    return PerLevel(Settings().UpgradeCosts, SystemLevel(), Guid(), "upgrade cost");
}

void ShipSystem::Register() {
    if (_saveEvent) {
        _saveEvent->RegisterListener(*this);
    } else {
        // With no save event to listen to, the system is reset at once.
        ResetData();
    }
}

void ShipSystem::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

// Each text falls back separately, so a given title can stand above the default description.
void BlockedPanelTerms::Set(const platform::LocalizedString& title, const platform::LocalizedString& reason,
                            const BlockedPanelTerms& defaults) {
    Title = title.Term.empty() ? defaults.Title : title;
    Description = reason.Term.empty() ? defaults.Description : reason;
}

} // namespace quelvar
