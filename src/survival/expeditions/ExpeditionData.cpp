/*
 * Loads the expedition bay's authored settings and turns its runtime state into a save record and
 * back. Saving replaces each pointer with the identifier of what it points to; loading looks the
 * identifiers up through the save event, so that reference must be set before a record is read.
 * Flags and numbers are copied as they are. Once everything is restored, a last pass ends an
 * expedition or plan whose destination or member could not be found.
 */
#include "survival/expeditions/ExpeditionData.h"

#include "core/save/SaveEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "survival/crew/AuthoredRecords.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/decks/PlanetDeck.h"
#include "survival/expeditions/ExpeditionDestination.h"
#include "survival/expeditions/ExpeditionItems.h"
#include "survival/items/IItem.h"
#include "survival/systems/SuitData.h"

#include <algorithm>

namespace quelvar {

namespace {

// A missing destination or member leaves its identifier empty, which Resolve later reads as none
// without a warning. The items are not tested for null, so the list must hold real items only;
// ReadExpedition keeps it so by leaving out those it cannot find.
ExpeditionDataWrapper RecordOf(const OngoingExpData& expedition) {
    ExpeditionDataWrapper record;
    if (expedition.ChosenDestination) record.Destination = expedition.ChosenDestination->ID();
    if (expedition.ExpeditionCharacter) record.Character = expedition.ExpeditionCharacter->ID();
    for (const auto* item : expedition.ExpeditionItems)
        record.Items.push_back(item->ItemId());
    return record;
}

BlockedPanelTerms ReadTerms(platform::AssetReader& reader, const char* title, const char* description) {
    BlockedPanelTerms terms;
    terms.Title.Term = reader.Optional<std::string>(title);
    terms.Description.Term = reader.Optional<std::string>(description);
    return terms;
}

} // namespace

// The captain is left out before statuses are looked at, so a crew with only the captain alive
// gives false, as does a crew with no one alive. One fit member is enough and ends the search.
bool ExpeditionRuntimeData::CanAnyoneGoToExpedition(const CharacterList& crew) {
    const auto live = crew.GetLiveCharacters();
    return std::ranges::any_of(live, [](const Character* member) {
        const auto& data = member->RuntimeData();
        return !data.IsCaptain() && !data.HasStatusPreventingGoingOnExpeditions();
    });
}

const std::vector<ExpeditionDestination*>& ExpeditionRuntimeData::ExpeditionDestinations() {
    // The deck's address is the key of the kept list: later calls on the same planet reuse it, and
    // another planet replaces its contents. Callers get a reference to that list, so what they
    // hold changes with the planet.
    if (CurrentPlanetDeck && CurrentPlanetDeck != _destinationsPlanet) {
        _expeditionDestinations = CurrentPlanetDeck->Destinations();
        _destinationsPlanet = CurrentPlanetDeck;
    }
    return _expeditionDestinations;
}

void ExpeditionData::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent, true);
    auto& data = _staticData;
    data.System.Load(reader, "_availableForCraftingDuringExpedition");
    LoadRecords(reader, "_requiredResources", data.RequiredResources);
    reader.ReferenceList("_requiredItems", data.RequiredItems);
    data.DefaultBlockedPanel =
        ReadTerms(reader, "_blockedPanelDefaultTitleTerm", "_blockedPanelDefaultDescriptionTerm");
    data.NoPlanetBlockedPanel =
        ReadTerms(reader, "_blockedPanelNoPlanetTitleTerm", "_blockedPanelNoPlanetDescriptionTerm");
    data.OngoingBlockedPanel =
        ReadTerms(reader, "_blockedPanelOngoingTitleTerm", "_blockedPanelOngoingDescriptionTerm");
    data.CaptainAloneBlockedPanel =
        ReadTerms(reader, "_blockedPanelCaptainAloneTitleTerm", "_blockedPanelCaptainAloneDescriptionTerm");
    data.UpgradeInProgressTitle.Term =
        reader.Optional<std::string>("_blockedPanelUpgradeInProgressTitleTerm");
    data.DaysRemaining.Term = reader.Optional<std::string>("_blockedPanelDaysRemainingTerm");
    reader.Reference("_awayOnExpeditionStatus", data.AwayOnExpeditionStatus);
    reader.Reference("_missingOnExpeditionStatus", data.MissingOnExpeditionStatus);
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

// Three failures end alike, in a warning and null: no save event, an identifier it does not know,
// and an object that is not a T, which the cast turns into null. An empty identifier is no
// failure, because Serialize writes one for an unset pointer. Callers must expect null.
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
    expedition.ChosenDestination = Resolve<ExpeditionDestination>(record.Destination, which);
    expedition.ExpeditionCharacter = Resolve<Character>(record.Character, which);
    // Unknown items are dropped one by one, so an expedition saved with three items of which one
    // is gone comes back with two. A lost destination or member stays as a null for
    // DropBrokenExpeditions to act on.
    for (const auto& itemId : record.Items) {
        if (auto* item = Resolve<IItem>(itemId, which)) expedition.ExpeditionItems.push_back(item);
    }
    return expedition;
}

void ExpeditionData::Deserialize(const std::string& jsonData) {
    const auto record = platform::json::FromJson<ExpeditionWrapper>(jsonData);
    auto& data = _runtimeData;
    // Starting from a fresh state also empties the kept destination list and its planet, so the
    // next ExpeditionDestinations call reads the deck found below.
    data = ExpeditionRuntimeData();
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
    // Has to come last: it judges by the flags and the resolved pointers together.
    DropBrokenExpeditions();
}

// Without its destination or member an expedition can neither run its event
// nor come back later: it comes back now, and a plan is given up.
void ExpeditionData::DropBrokenExpeditions() {
    auto& data = _runtimeData;
    const auto broken = [](const OngoingExpData& expedition) {
        return !expedition.ChosenDestination || !expedition.ExpeditionCharacter;
    };
    if (data.IsOngoing && broken(data.OngoingExpeditionData)) {
        platform::Log::Error("Expedition bay {0}: the expedition out has lost its destination or member; it "
                             "ends now, without its event",
                             Guid());
        auto& expedition = data.OngoingExpeditionData;
        if (expedition.ExpeditionCharacter)
            expedition.ExpeditionCharacter->RuntimeData().RemoveStatus(_staticData.AwayOnExpeditionStatus);
        BringBackFlaggedItems(expedition.ExpeditionItems);
        // The manager made the suit unavailable when it sent the expedition, and its own return
        // step skips a bay that is no longer ongoing, so the suit is given back here. This class
        // holds no link to it and finds it by its system identifier.
        if (auto* suit = Resolve<SuitData>(std::string(SuitData::SYSTEM_ID), "the suit"))
            suit->SetIsAvailable(true);
        data.IsOngoing = false;
        data.ElapsedExpeditionTime = 0;
    }
    if (data.IsPlanned && broken(data.PlannedExpeditionData)) {
        platform::Log::Error("Expedition bay {0}: the planned expedition has lost its destination or member; "
                             "it is no longer planned",
                             Guid());
        auto& plan = data.PlannedExpeditionData;
        // A plan has only reserved its member and items and none has left, so unlocking is enough;
        // no status or away flag needs undoing.
        if (plan.ExpeditionCharacter) plan.ExpeditionCharacter->Unlock();
        for (auto* item : plan.ExpeditionItems)
            item->Unlock();
        plan.Clear();
        data.IsPlanned = false;
    }
}

} // namespace quelvar
