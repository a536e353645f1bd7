#include "frontend/FrontendRegistration.h"

#include "frontend/menu/CadetPickers.h"
#include "frontend/options/LanguagesTranslations.h"
#include "frontend/settings/SettingsSO.h"
#include "frontend/tooltips/TooltipTag.h"
#include "frontend/tooltips/TooltipTagData.h"
#include "frontend/tooltips/TooltipTerm.h"
#include "platform/assets/AssetDatabase.h"

namespace quelvar {

void RegisterFrontendTypes(platform::AssetDatabase& database) {
    database.RegisterType<SettingsSO>("SettingsSO");
    database.RegisterType<CadetPanelCharacter>("CadetPanelCharacter");
    database.RegisterType<LanguagesTranslations>("LanguagesTranslations");
    database.RegisterType<TooltipTerm>("TooltipTerm");
    database.RegisterType<TooltipTag>("TooltipTag");
    database.RegisterType<TooltipTagData>("TooltipTagData");
}

} // namespace quelvar
