/*
 * Registers the asset classes used by the frontend: settings, cadet panel characters, language
 * translations, tooltip terms and tags, and font assets and materials. Each name is a string
 * written out by hand, so renaming a class does not change the name it is registered under.
 */
#include "frontend/FrontendRegistration.h"

#include "core/base/TooltipTerm.h"
#include "frontend/adaptation/FontMaterials.h"
#include "frontend/menu/CadetPickers.h"
#include "frontend/options/LanguagesTranslations.h"
#include "frontend/settings/SettingsSO.h"
#include "frontend/tooltips/TooltipTag.h"
#include "frontend/tooltips/TooltipTagData.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/render/FontMaterial.h"

namespace quelvar {

void RegisterFrontendTypes(platform::AssetDatabase& database) {
    database.RegisterType<SettingsSO>("SettingsSO");
    database.RegisterType<CadetPanelCharacter>("CadetPanelCharacter");
    database.RegisterType<LanguagesTranslations>("LanguagesTranslations");
    database.RegisterType<TooltipTerm>("TooltipTerm");
    database.RegisterType<TooltipTag>("TooltipTag");
    database.RegisterType<TooltipTagData>("TooltipTagData");
    // The two platform font types are registered without their namespace, like the types of this
    // program.
    database.RegisterType<platform::FontAsset>("FontAsset");
    database.RegisterType<platform::FontMaterial>("FontMaterial");
    database.RegisterType<FontMaterialsForLocalization>("FontMaterialsForLocalization");
}

} // namespace quelvar
