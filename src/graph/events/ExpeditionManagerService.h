#pragma once

#include "graph/runtime/SceneService.h"

#include <cstdint>
#include <vector>

namespace quelvar {

class Character;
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
    // The planet the station is at; none in space, as before any expedition exists.
    virtual PlanetDeck* GetPlanet() { return nullptr; }
    // The current planet's enabled destinations the bay's level reaches; 0 in space.
    virtual int32_t AvailableDestinationsCount() { return 0; }
    // Ends a running expedition at once, as on its return day; nothing without one.
    virtual void ForceEndExpedition() {}
};

// The expedition manager installs itself here for as long as it lives.
using ExpeditionManagerService = SceneService<IExpeditionManagerService>;

} // namespace quelvar
