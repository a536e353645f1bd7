/*
 * Makes the crew types known to the asset database by name and installs the cast that event
 * parameters use to obtain a character. The hook is shared by the whole program, so it holds this
 * cast only once the function has run.
 */
#include "survival/crew/CrewRegistration.h"

#include "graph/events/EventParameterKinds.h"
#include "platform/assets/AssetDatabase.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterNeed.h"
#include "survival/crew/CharacterSet.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/crew/CharacterStatusList.h"
#include "survival/crew/CharacterVariables.h"
#include "survival/crew/PersonalityProfile.h"

namespace quelvar {

void RegisterCrewTypes(platform::AssetDatabase& database) {
    // The text is the name the type is registered under. It is independent of the C++ class name,
    // so renaming a class does not change it.
    database.RegisterType<CharacterStatus>("CharacterStatus");
    database.RegisterType<CharacterNeed>("CharacterNeed");
    database.RegisterType<CharacterAttribute>("CharacterAttribute");
    database.RegisterType<PersonalityProfile>("PersonalityProfile");
    database.RegisterType<CharacterStatusList>("CharacterStatusList");
    database.RegisterType<Character>("Character");
    database.RegisterType<CharacterSet>("CharacterSet");
    database.RegisterType<CharacterList>("CharacterList");
    database.RegisterType<GlobalCharacterVariable>("GlobalCharacterVariable");
    database.RegisterType<GlobalCharacterListVariable>("GlobalCharacterListVariable");
    database.RegisterType<LocalCharacterVariable>("LocalCharacterVariable");
    // Events read their parameters through this.
    EventParameterKinds::AS_CHARACTER = [](platform::DataAsset* asset) {
        // Gives null when the asset is null or not a Character, so users of the hook must handle
        // that.
        return dynamic_cast<Character*>(asset);
    };
}

} // namespace quelvar
