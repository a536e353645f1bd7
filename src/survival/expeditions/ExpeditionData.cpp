#include "survival/expeditions/ExpeditionData.h"

#include "core/save/SaveEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "survival/crew/AuthoredRecords.h"
#include "survival/crew/Character.h"
#include "survival/decks/PlanetDeck.h"
#include "survival/items/IItem.h"

namespace quelvar {

namespace {

ExpeditionDataWrapper RecordOf(const OngoingExpData& expedition) {
    ExpeditionDataWrapper record;
    if (expedition.ChosenDestination) record.Destination = expedition.ChosenDestination->Guid();
    if (expedition.ExpeditionCharacter) record.Character = expedition.ExpeditionCharacter->ID();
    for (const auto* item : expedition.ExpeditionItems)
        record.Items.push_back(item->ItemId());
    return record;
}

} // namespace

void ExpeditionData::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent, true);
    _staticData.System.Load(reader, "_availableForCraftingDuringExpedition");
    LoadRecords(reader, "_requiredResources", _staticData.RequiredResources);
    reader.ReferenceList("_requiredItems", _staticData.RequiredItems);
    _staticData.DefaultBlockedPanel.Title.Term =
        reader.Optional<std::string>("_blockedPanelDefaultTitleTerm");
    _staticData.DefaultBlockedPanel.Description.Term =
        reader.Optional<std::string>("_blockedPanelDefaultDescriptionTerm");
}

std::string ExpeditionData::Serialize() const {
    const auto& data = _runtimeData;
    ExpeditionWrapper record;
    record.IsActive = data.IsActive;
    record.IsPlanned = data.IsPlanned;
    record.IsOngoing = data.IsOngoing;
    record.IsRepaired = data.IsRepaired;
    record.IsFocusedByDesign = data.IsFocusedByDesign;
    record.ElapsedExpeditionTime = data.ElapsedExpeditionTime;
    record.Level = data.ExpeditionSystemLevel;
    record.ShouldReactivate = data.ShouldReactivate;
    if (data.CurrentPlanetDeck) record.CurrentPlanetDeck = data.CurrentPlanetDeck->ID();
    record.PlannedExpedition = RecordOf(data.PlannedExpeditionData);
    record.OngoingExpedition = RecordOf(data.OngoingExpeditionData);
    record.BlockedPanelTitleTerm = data.BlockedPanel.Title;
    record.BlockedPanelDescriptionTerm = data.BlockedPanel.Description;
    return platform::json::ToJson(record);
}

template <typename T> T* ExpeditionData::Resolve(const std::string& id, std::string_view field) const {
    if (id.empty()) return nullptr;
    auto* found = dynamic_cast<T*>(_saveEvent ? _saveEvent->FindReferenceObjectByID(id) : nullptr);
    if (!found)
        platform::Log::Warning("Expedition bay {0}: {1} names '{2}', which the game does not know; left out",
                               Guid(), field, id);
    return found;
}

OngoingExpData ExpeditionData::ReadExpedition(const ExpeditionDataWrapper& record,
                                              std::string_view which) const {
    OngoingExpData expedition;
    expedition.ChosenDestination = Resolve<platform::DataAsset>(record.Destination, which);
    expedition.ExpeditionCharacter = Resolve<Character>(record.Character, which);
    for (const auto& itemId : record.Items) {
        if (auto* item = Resolve<IItem>(itemId, which)) expedition.ExpeditionItems.push_back(item);
    }
    return expedition;
}

void ExpeditionData::Deserialize(const std::string& jsonData) {
    const auto record = platform::json::FromJson<ExpeditionWrapper>(jsonData);
    auto& data = _runtimeData;
    data.IsActive = record.IsActive;
    data.IsPlanned = record.IsPlanned;
    data.IsOngoing = record.IsOngoing;
    data.IsRepaired = record.IsRepaired;
    data.IsFocusedByDesign = record.IsFocusedByDesign;
    data.ElapsedExpeditionTime = record.ElapsedExpeditionTime;
    data.ExpeditionSystemLevel = record.Level;
    data.ShouldReactivate = record.ShouldReactivate;
    data.CurrentPlanetDeck = Resolve<PlanetDeck>(record.CurrentPlanetDeck, "CurrentPlanetDeck");
    data.PlannedExpeditionData = ReadExpedition(record.PlannedExpedition, "PlannedExpedition");
    data.OngoingExpeditionData = ReadExpedition(record.OngoingExpedition, "OngoingExpedition");
    data.BlockedPanel = {record.BlockedPanelTitleTerm, record.BlockedPanelDescriptionTerm};
}

} // namespace quelvar
