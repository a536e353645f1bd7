#pragma once

#include "graph/runtime/SceneService.h"

#include <cstdint>
#include <vector>

namespace quelvar {

class Character;
class ExpeditionDestination;
class ExpeditionThreat;
class IItem;
class PlanetDeck;

// What graphs need of the survival scene's expedition manager.
class IExpeditionManagerService {
public:
    static constexpr std::string_view MANAGER_NAME = "expedition manager";

    virtual ~IExpeditionManagerService() = default;

    // The crew member of the running expedition (of the last one after a return), or none.
    virtual Character* GetExpeditionCharacter() = 0;
    // The items sent with the running expedition; empty without one.
    virtual std::vector<IItem*> GetExpeditionItems() = 0;

    // The rest answers as a station without expeditions would.
    // The destination of the running expedition (of the last one after a return), or none.
    virtual ExpeditionDestination* GetCurrentDestination() { return nullptr; }
    virtual bool IsExpeditionOngoing() { return false; }
    virtual bool IsExpeditionPlanned() { return false; }
    // The planet the station is at; none in space.
    virtual PlanetDeck* GetPlanet() { return nullptr; }
    // The current planet's enabled destinations the bay's level reaches; 0 in space.
    virtual int32_t AvailableDestinationsCount() { return 0; }

    // An expedition out comes back at once.
    virtual void ForceRevokeExpedition() {}
    // Shortens the wait of an expedition out or planned.
    virtual void SkipExpeditionDays(int32_t) {}
    // The item no longer comes back with the expedition.
    virtual void RemoveExpeditionItem(IItem&) {}
    virtual void LockExpeditionDestination(ExpeditionDestination&) {}
    virtual void UnlockExpeditionDestination(ExpeditionDestination&) {}
    virtual bool IsExpeditionDestinationLocked(const ExpeditionDestination&) { return false; }
    // Appended unless already listed.
    virtual void AddExpeditionThreat(ExpeditionDestination&, ExpeditionThreat&) {}
    virtual void AddExpeditionItemToFind(ExpeditionDestination&, IItem&) {}
    // The first occurrence goes; nothing when absent.
    virtual void RemoveExpeditionThreat(ExpeditionDestination&, const ExpeditionThreat&) {}
    virtual void RemoveExpeditionItemToFind(ExpeditionDestination&, const IItem&) {}
    virtual bool HasExpeditionThreat(const ExpeditionDestination&, const ExpeditionThreat&) { return false; }
    virtual void BlockThreat(ExpeditionThreat&) {}
    virtual void UnblockThreat(ExpeditionThreat&) {}
    virtual bool IsThreatBlocked(const ExpeditionThreat&) { return false; }
    // Ends a running expedition at once, as on its return day; nothing without one.
    virtual void ForceEndExpedition() {}
};

// The expedition manager installs itself here for as long as it lives.
using ExpeditionManagerService = SceneService<IExpeditionManagerService>;

} // namespace quelvar
