/*
 * Registers two asset types under explicit string names, so renaming either C++ class does not by
 * itself change its registered name.
 */
#include "station/shipview/ShipViewRegistration.h"

#include "platform/assets/AssetDatabase.h"
#include "station/shipview/BodyPartType.h"
#include "station/shipview/CharacterBodyTemplate.h"

namespace quelvar {

void RegisterShipViewTypes(platform::AssetDatabase& database) {
    database.RegisterType<BodyPartType>("BodyPartType");
    database.RegisterType<CharacterBodyTemplate>("CharacterBodyTemplate");
}

} // namespace quelvar
