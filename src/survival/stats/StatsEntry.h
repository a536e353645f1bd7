/*
 * Declares the plain records that make up a run's journal, along with the result of a scavenge
 * run. A journal entry adds its own fields to the shared base, names everything to be saved in its
 * JSON record and can describe itself as text. Callers fill in the specific fields and hand the
 * entry over by value through IStatsRecorder. The types have no virtual functions, so Description
 * must be called on the concrete type, and an entry must not be deleted through a pointer to the
 * base.
 */
#pragma once

#include "platform/json/JsonRecord.h"
#include "survival/crafting/EPlannedCraftingAction.h"

#include <optional>
#include <string>
#include <vector>

namespace quelvar {

// A declaration is enough here because only a pointer is held; StatsEntry.cpp includes the full
// type to ask for its guid and ID.
class PlanetDeck;

enum class EGameState { Menu = 0, Scavenge = 1, Survival = 2 };
enum class EGameMode { Full = 0, Survival = 1 };

// Base of the run journal's entries; the journal stamps Day and OnPlanet.
// GameState and GameMode are never set, yet stay in the record.
struct StatsEntry {
    // The base has no JSON record of its own, so every entry type repeats these four names in its
    // list. A field added here has to be added to each of those lists to be saved.
    int Day = 0;
    EGameState GameState = EGameState::Menu;
    EGameMode GameMode = EGameMode::Full;
    bool OnPlanet = false;
};

struct CharacterStatusChangeStatsEntry : StatsEntry {
    std::string CharacterId;
    bool IsCaptain = false;
    // One type covers both directions: true when the status was gained, false when it was lost.
    bool StatusGained = false;
    std::string ChangedStatusId;

    std::string Description() const;
    QUELVAR_JSON_RECORD(CharacterStatusChangeStatsEntry, Day, GameState, GameMode, OnPlanet, CharacterId,
                        IsCaptain, StatusGained, ChangedStatusId)
};

// The planet deck as a record field: written as its guid (null in space). A
// loaded guid is kept as read until the journal resolves it, so a planet the
// game no longer knows is still written back as it was.
struct PlanetReference {
    PlanetReference() = default;
    // Deliberately usable as an implicit conversion, so a deck pointer can be assigned straight to
    // a Planet field. A null pointer gives a reference that is written as null.
    PlanetReference(PlanetDeck* deck) : Deck(deck) {}

    // Not owned: the reference never deletes the deck, which must outlive any use of the pointer.
    PlanetDeck* Deck = nullptr;
    std::string SavedGuid;

    // Friends in this namespace, so the JSON code finds them by argument-dependent lookup when an
    // entry's record contains a PlanetReference.
    friend void to_json(platform::json::Json& json, const PlanetReference& planet);
    friend void from_json(const platform::json::Json& json, PlanetReference& planet);
};

struct AvailableDestinationsChangeStatsEntry : StatsEntry {
    PlanetReference Planet;
    int AvailableDestinations = 0;

    std::string Description() const;
    QUELVAR_JSON_RECORD(AvailableDestinationsChangeStatsEntry, Day, GameState, GameMode, OnPlanet, Planet,
                        AvailableDestinations)
};

struct ExpeditionStatsEntry : StatsEntry {
    bool IsSuccessful = false;
    std::string DestinationId;
    std::string CharacterId;
    std::vector<std::string> IdsOfItemsTaken;

    std::string Description() const;
    QUELVAR_JSON_RECORD(ExpeditionStatsEntry, Day, GameState, GameMode, OnPlanet, IsSuccessful, DestinationId,
                        CharacterId, IdsOfItemsTaken)
};

struct CraftingStatsEntry : StatsEntry {
    std::string CraftedItemId;
    // Shares its enum with the system upgrades below; the default NONE shows up in the log as
    // "NONE".
    EPlannedCraftingAction Action = EPlannedCraftingAction::NONE;
    int CraftedItemLevel = 0;

    std::string Description() const;
    QUELVAR_JSON_RECORD(CraftingStatsEntry, Day, GameState, GameMode, OnPlanet, CraftedItemId, Action,
                        CraftedItemLevel)
};

struct ShipSystemUpgradeStatsEntry : StatsEntry {
    std::string ShipSystemId;
    EPlannedCraftingAction Action = EPlannedCraftingAction::NONE;
    int SystemLevel = 0;

    std::string Description() const;
    QUELVAR_JSON_RECORD(ShipSystemUpgradeStatsEntry, Day, GameState, GameMode, OnPlanet, ShipSystemId, Action,
                        SystemLevel)
};

struct EventStatsEntry : StatsEntry {
    std::string EventId;

    std::string Description() const;
    QUELVAR_JSON_RECORD(EventStatsEntry, Day, GameState, GameMode, OnPlanet, EventId)
};

struct TestStatsEntry : StatsEntry {
    bool IsPassed = false;
    bool IsCrewTest = false;
    bool IsCaptain = false;
    std::string TestedAttributeId;
    std::string TestedCharacterId;

    std::string Description() const;
    QUELVAR_JSON_RECORD(TestStatsEntry, Day, GameState, GameMode, OnPlanet, IsPassed, IsCrewTest, IsCaptain,
                        TestedAttributeId, TestedCharacterId)
};

// A need's new value, already clamped to 0..1.
struct NeedStatsEntry : StatsEntry {
    float Value = 0;
    std::string CharacterId;
    std::string NeedId;

    std::string Description() const;
    QUELVAR_JSON_RECORD(NeedStatsEntry, Day, GameState, GameMode, OnPlanet, Value, CharacterId, NeedId)
};

struct RationingStatsEntry : StatsEntry {
    std::string ItemId;
    std::string CharacterId;

    std::string Description() const;
    QUELVAR_JSON_RECORD(RationingStatsEntry, Day, GameState, GameMode, OnPlanet, ItemId, CharacterId)
};

struct ItemCollectedStatsEntry : StatsEntry {
    std::string ItemId;
    bool FromExpedition = false;

    std::string Description() const;
    QUELVAR_JSON_RECORD(ItemCollectedStatsEntry, Day, GameState, GameMode, OnPlanet, ItemId, FromExpedition)
};

struct YesNoDecisionStatsEntry : StatsEntry {
    bool YesDecision = false;

    std::string Description() const;
    QUELVAR_JSON_RECORD(YesNoDecisionStatsEntry, Day, GameState, GameMode, OnPlanet, YesDecision)
};

// A scavenge run's result; it only feeds the lifetime counters.
struct ScavengeEntry {
    int TotalSoups = 0;
    int TotalItems = 0;
    bool IsSuccessful = false;
    int LeftForDead = 0;
    // No value and an empty list are different states, so test for a value before reading the ids.
    std::optional<std::vector<std::string>> ItemsIds;
};

} // namespace quelvar
