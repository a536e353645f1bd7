#include "frontend/options/OptionsManager.h"

#include "frontend/settings/SettingsSO.h"
#include "platform/files/Files.h"
#include "platform/l10n/Localization.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quelvar {
namespace {

using platform::Localization;

TEST(OptionsTest, TheSavedLanguageIsMadeCurrentAndAnEmptyOneLeavesTheLibrarysChoice) {
    TempFolder folder;
    const auto terms = folder.Path() / "terms.json";
    ASSERT_TRUE(platform::files::WriteFileReplacing(
        terms,
        R"({"languages": ["English", "Polski"], "terms": {"HELLO": {"English": "Hello", "Polski": "Cześć"}}})"));
    auto& localization = Localization::Instance();
    ASSERT_TRUE(localization.LoadTerms(terms));
    ASSERT_TRUE(localization.SetCurrentLanguage("English"));

    platform::Engine engine;
    engine.Scenes().RegisterScene("Options", [](platform::Scene&) {});
    engine.Scenes().LoadScene("Options");
    engine.Step(0.02);
    SettingsSO settings;
    auto& options =
        engine.Scenes().FindScene("Options")->CreateObject("Options").AddComponent<OptionsManager>(&settings);

    options.RefreshLanguage();
    EXPECT_EQ(localization.CurrentLanguage(), "English");
    settings.RuntimeData().currentLanguage = "Polski";
    options.RefreshLanguage();
    EXPECT_EQ(localization.CurrentLanguage(), "Polski");
    EXPECT_EQ(localization.GetTranslation("HELLO"), "Cześć");
    localization.SetCurrentLanguage("English");
}

} // namespace
} // namespace quelvar
