#pragma once

#include "platform/json/JsonRecord.h"
#include "platform/l10n/LocalizedString.h"
#include "survival/items/GameResource.h"
#include "survival/systems/ShipSystem.h"

#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class Character;
class CharacterList;
class CharacterStatus;
class ExpeditionDestination;
class IItem;
class PlanetDeck;

// An expedition as the save names it.
struct ExpeditionDataWrapper {
    std::string Destination;
    std::string Character;
    std::vector<std::string> Items;

    QUELVAR_JSON_RECORD(ExpeditionDataWrapper, Destination, Character, Items)
};

struct ExpeditionWrapper {
    bool IsActive = false;
    bool IsPlanned = false;
    bool IsOngoing = false;
    bool IsRepaired = true;
    bool IsFocusedByDesign = false;
    int ElapsedExpeditionTime = 0;
    int Level = 1;
    bool ShouldReactivate = false;
    std::string CurrentPlanetDeck;
    ExpeditionDataWrapper PlannedExpedition;
    ExpeditionDataWrapper OngoingExpedition;
    platform::LocalizedString BlockedPanelTitleTerm;
    platform::LocalizedString BlockedPanelDescriptionTerm;
    std::vector<std::string> Destinations;

    QUELVAR_JSON_RECORD(ExpeditionWrapper, IsActive, IsPlanned, IsOngoing, IsRepaired, IsFocusedByDesign,
                        ElapsedExpeditionTime, Level, ShouldReactivate, CurrentPlanetDeck, PlannedExpedition,
                        OngoingExpedition, BlockedPanelTitleTerm, BlockedPanelDescriptionTerm, Destinations)
};

// One expedition: where to, who goes and what they take.
struct OngoingExpData {
    ExpeditionDestination* ChosenDestination = nullptr;
    Character* ExpeditionCharacter = nullptr;
    std::vector<IItem*> ExpeditionItems;

    void Clear() { *this = {}; }
};

struct ExpeditionStaticData {
    ShipSystemSettings System;
    std::vector<GameResource> RequiredResources;
    std::vector<IItem*> RequiredItems;
    BlockedPanelTerms DefaultBlockedPanel;
    BlockedPanelTerms NoPlanetBlockedPanel;
    BlockedPanelTerms OngoingBlockedPanel;
    BlockedPanelTerms CaptainAloneBlockedPanel;
    platform::LocalizedString UpgradeInProgressTitle;
    platform::LocalizedString DaysRemaining;
    CharacterStatus* AwayOnExpeditionStatus = nullptr;
    CharacterStatus* MissingOnExpeditionStatus = nullptr;
};

struct ExpeditionRuntimeData {
    bool IsActive = false;
    bool IsPlanned = false;
    bool IsOngoing = false;
    bool IsRepaired = true;
    bool IsFocusedByDesign = false;
    int ElapsedExpeditionTime = 0;
    int ExpeditionSystemLevel = 1;
    bool ShouldReactivate = false;
    PlanetDeck* CurrentPlanetDeck = nullptr;
    OngoingExpData PlannedExpeditionData;
    OngoingExpData OngoingExpeditionData;
    BlockedPanelTerms BlockedPanel;

    // Some live member besides the captain may go.
    static bool CanAnyoneGoToExpedition(const CharacterList& crew);
    // The current planet's destinations, taken from its deck on first use and
    // again whenever the planet has changed since; none in space.
    const std::vector<ExpeditionDestination*>& ExpeditionDestinations();

private:
    std::vector<ExpeditionDestination*> _expeditionDestinations;
    const PlanetDeck* _destinationsPlanet = nullptr;
};

// The expedition bay as a ship system, with the planned and the running
// expedition it keeps for the expedition manager.
class ExpeditionData final : public ShipSystem {
public:
    static constexpr std::string_view SYSTEM_ID = "system_expedition";

    void Load(platform::AssetReader& reader) override;

    const ExpeditionStaticData& StaticData() const { return _staticData; }
    const ExpeditionRuntimeData& RuntimeData() const { return _runtimeData; }
    ExpeditionRuntimeData& RuntimeData() { return _runtimeData; }

    void SetDisabledReason(const platform::LocalizedString& title,
                           const platform::LocalizedString& reason) override {
        _runtimeData.BlockedPanel.Set(title, reason, _staticData.DefaultBlockedPanel);
    }
    bool IsFocusedByDesign() const override { return _runtimeData.IsFocusedByDesign; }

    std::string Serialize() const override;
    // Saved identifiers the game no longer knows are logged and left out; an
    // expedition out that lost its destination or member comes back at once
    // without its event, and a plan that did loses its reservations.
    void Deserialize(const std::string& jsonData) override;
    void ResetData() override { _runtimeData = ExpeditionRuntimeData(); }

protected:
    const ShipSystemSettings& Settings() const override { return _staticData.System; }
    int& LevelField() override { return _runtimeData.ExpeditionSystemLevel; }
    bool& ActiveField() override { return _runtimeData.IsActive; }

private:
    template <typename T> T* Resolve(const std::string& id, std::string_view field) const;
    OngoingExpData ReadExpedition(const ExpeditionDataWrapper& record, std::string_view which) const;
    void DropBrokenExpeditions();

    ExpeditionStaticData _staticData;
    ExpeditionRuntimeData _runtimeData;
};

} // namespace quelvar
