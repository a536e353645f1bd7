#include "frontend/FrontendRegistration.h"

#include "frontend/menu/CadetPickers.h"
#include "frontend/settings/SettingsSO.h"
#include "frontend/tooltips/TooltipTerm.h"
#include "platform/assets/AssetDatabase.h"

namespace quelvar {

void RegisterFrontendTypes(platform::AssetDatabase& database) {
    database.RegisterType<SettingsSO>("SettingsSO");
    database.RegisterType<CadetPanelCharacter>("CadetPanelCharacter");
    database.RegisterType<TooltipTerm>("TooltipTerm");
}

} // namespace quelvar
