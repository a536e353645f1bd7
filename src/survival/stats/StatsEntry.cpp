/*
 * Turns journal entries into readable log text and converts a planet reference to and from JSON.
 * Each Description formats the fields of its own entry type and changes nothing. The JSON pair
 * works on PlanetReference alone: writing prefers the live deck's guid, and reading leaves only
 * the guid text, so a loaded reference has no deck until something sets one.
 */
#include "survival/stats/StatsEntry.h"

#include "platform/log/Log.h"
#include "survival/decks/PlanetDeck.h"

#include <fmt/ranges.h>

namespace quelvar {

namespace {

std::string_view ActionName(EPlannedCraftingAction action) {
    // There is no default case, so a compiler can warn when an enumerator is added. NONE and any
    // value outside the enum share the return below.
    switch (action) {
    case EPlannedCraftingAction::CRAFT:
        return "CRAFT";
    case EPlannedCraftingAction::RECYCLE:
        return "RECYCLE";
    case EPlannedCraftingAction::REPAIR:
        return "REPAIR";
    case EPlannedCraftingAction::UPGRADE:
        return "UPGRADE";
    case EPlannedCraftingAction::NONE:
        break;
    }
    return "NONE";
}

using platform::Log;

} // namespace

void to_json(platform::json::Json& json, const PlanetReference& planet) {
    // The deck wins over a saved guid. With neither, the value written is null.
    if (planet.Deck) {
        json = platform::json::Json(planet.Deck->Guid());
    } else {
        json = planet.SavedGuid.empty() ? platform::json::Json() : platform::json::Json(planet.SavedGuid);
    }
}

void from_json(const platform::json::Json& json, PlanetReference& planet) {
    planet.Deck = nullptr;
    // Null or any other non-string value gives an empty guid instead of throwing, so a null that
    // was written reads back as no planet.
    planet.SavedGuid = json.is_string() ? json.get<std::string>() : std::string();
}

std::string CharacterStatusChangeStatsEntry::Description() const {
    return Log::Format(
        "Status change entry. Day: {0}, Character: {1}, Is Captain: {2}, Was Status Gained: {3}, "
        "Status: {4}\n",
        Day, CharacterId, IsCaptain, StatusGained, ChangedStatusId);
}

std::string AvailableDestinationsChangeStatsEntry::Description() const {
    return Log::Format("Available locations entry. Day: {0}, Planet: {1}, Available: {2}\n", Day,
                       Planet.Deck ? Planet.Deck->ID() : std::string(), AvailableDestinations);
}

std::string ExpeditionStatsEntry::Description() const {
    return Log::Format("Expedition entry. Day: {0}, Destination: {1}, Successful: {2}, Character: {3}, Items "
                       "taken: [{4}]\n",
                       Day, DestinationId, IsSuccessful, CharacterId, fmt::join(IdsOfItemsTaken, ", "));
}

std::string CraftingStatsEntry::Description() const {
    return Log::Format("Crafting entry. Day: {0}, Item: {1}, Action: {2}, ItemLevel: {3}\n", Day,
                       CraftedItemId, ActionName(Action), CraftedItemLevel);
}

std::string ShipSystemUpgradeStatsEntry::Description() const {
    return Log::Format("System upgrade entry. Day: {0}, System: {1}, Action: {2}, SystemLevel: {3}\n", Day,
                       ShipSystemId, ActionName(Action), SystemLevel);
}

std::string EventStatsEntry::Description() const {
    return Log::Format("Event entry. Day: {0},", Day);
}

std::string TestStatsEntry::Description() const {
    // The placeholders are numbered: Day is printed first but passed last, as argument 5. A new
    // argument belongs at the end, or the numbers shift.
    return Log::Format(
        "Test entry. Day: {5}, Passed: {0}, CrewTest: {1}, Captain: {2}, Tested attribute: {3}, "
        "Tested character: {4}\n",
        IsPassed, IsCrewTest, IsCaptain, TestedAttributeId, TestedCharacterId, Day);
}

std::string NeedStatsEntry::Description() const {
    return Log::Format("Need entry. Day: {0}, Character: {1}, Need: {2}, New Value: {3}\n", Day, CharacterId,
                       NeedId, Value);
}

std::string RationingStatsEntry::Description() const {
    return Log::Format("Rationing entry. Day: {0}, Character: {1}, Item rationed: {2}\n", Day, CharacterId,
                       ItemId);
}

std::string ItemCollectedStatsEntry::Description() const {
    return Log::Format("Item collected entry. Day: {0}, Item: {1}, From Expedition: {2}\n", Day, ItemId,
                       FromExpedition);
}

std::string YesNoDecisionStatsEntry::Description() const {
    return Log::Format("YesNoDecision collected entry. Day: {0}, yes decision: {1}\n", Day, YesDecision);
}

} // namespace quelvar
