#include "frontend/options/OptionsManager.h"

#include "frontend/settings/SettingsSO.h"
#include "platform/audio/HeadlessAudioOutput.h"
#include "platform/files/Files.h"
#include "platform/input/InputMapper.h"
#include "platform/l10n/Localization.h"
#include "platform/loop/Engine.h"
#include "platform/render/QualitySettings.h"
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

class OptionsScreenTest : public ::testing::Test {
protected:
    OptionsScreenTest() {
        const auto terms = folder.Path() / "terms.json";
        EXPECT_TRUE(platform::files::WriteFileReplacing(
            terms,
            R"({"languages": ["English", "Polski", "Deutsch"], "terms": {"HELLO": {"English": "Hello"}}})"));
        EXPECT_TRUE(Localization::Instance().LoadTerms(terms));
        engine.Scenes().RegisterScene("Options", [](platform::Scene&) {});
        engine.Scenes().LoadScene("Options");
        engine.Step(0.02);
        options = &engine.Scenes().FindScene("Options")->CreateObject("Options").AddComponent<OptionsManager>(
            &settings);
    }
    ~OptionsScreenTest() override { Localization::Instance().SetCurrentLanguage("English"); }

    TempFolder folder;
    platform::AudioSystem audio{
        platform::SoundTable::Load(std::filesystem::path(QUELVAR_CONTENT_DIR) / "audio" / "events.json"),
        std::make_unique<platform::HeadlessAudioOutput>()};
    platform::ScopedMainAudio mainAudio{audio};
    platform::InputMapper map{platform::InputMapper::LoadConfiguration(QUELVAR_CONTENT_DIR)};
    platform::Engine engine;
    SettingsSO settings;
    OptionsManager* options = nullptr;
};

TEST_F(OptionsScreenTest, NextLanguageWrapsAfterTheLastAndStartsOverFromAnUnknownOne) {
    const struct {
        const char* current;
        const char* next;
    } cases[] = {{"English", "Polski"}, {"Polski", "Deutsch"}, {"Deutsch", "English"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Localization::Instance().SetCurrentLanguage(c.current));
        options->NextLanguage();
        EXPECT_EQ(Localization::Instance().CurrentLanguage(), c.next) << c.current;
        EXPECT_EQ(settings.RuntimeData().currentLanguage, c.next) << c.current;
    }
    // A saved language the library does not offer stays as given; the next one is then the first.
    settings.RuntimeData().currentLanguage = "Klingon";
    EXPECT_FALSE(Localization::Instance().SetCurrentLanguage("Klingon"));
    ASSERT_TRUE(Localization::Instance().SetCurrentLanguage("Deutsch"));
    options->RefreshLanguage();
    EXPECT_EQ(settings.RuntimeData().currentLanguage, "Klingon");
    options->NextLanguage();
    EXPECT_EQ(Localization::Instance().CurrentLanguage(), "English");
}

TEST_F(OptionsScreenTest, AVolumeSliderMovesItsBusAtOnceAndGammaOnlyTheRecord) {
    options->UpdateMusicVolume(0.25f);
    options->UpdateSoundVolume(0.75f);
    options->UpdateMasterVolume(0.125f);
    options->UpdateGamma(1.5f);
    const struct {
        const char* bus;
        float volume;
    } cases[] = {{OptionsManager::MUSIC_BUS, 0.25f},
                 {OptionsManager::SFX_BUS, 0.75f},
                 {OptionsManager::UIMENU_BUS, 0.75f},
                 {OptionsManager::ANIM_BUS, 0.75f},
                 {OptionsManager::MASTER_BUS, 0.125f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(audio.GetBus(c.bus).GetVolume(), c.volume) << c.bus;
    EXPECT_FLOAT_EQ(settings.RuntimeData().gammaVal, 1.5f);
}

TEST_F(OptionsScreenTest, TheSchemeThatIsOnChoosesTheMovementLayout) {
    auto movementKeys = [this] {
        std::vector<platform::Key> keys;
        for (const auto& m : map.FindPlayer(0)->Maps(platform::ControllerType::Keyboard, 0))
            if (m.enabled && m.categoryId == OptionsManager::MOVEMENT_CATEGORY)
                for (const auto* binding : m.BindingsOf(2))
                    keys.push_back(*binding->keyCode);
        return keys;
    };
    options->SetControlsScheme("azerty", true);
    options->SetControlsScheme("default", false);
    EXPECT_EQ(settings.RuntimeData().keyboardMap, "azerty");
    EXPECT_EQ(movementKeys(), (std::vector<platform::Key>{platform::Key::D, platform::Key::Q}));
    settings.RuntimeData().keyboardMap = "default";
    options->SetAllSettings();
    EXPECT_EQ(movementKeys(), (std::vector<platform::Key>{platform::Key::D, platform::Key::A}));
}

TEST_F(OptionsScreenTest, TheNextQualityAfterTheLastIsTheFirst) {
    ASSERT_EQ(platform::QualitySettings::Names().size(), 3u);
    const int expected[] = {1, 2, 0, 1};
    platform::QualitySettings::SetLevel(0);
    for (int level : expected) {
        options->UpdateNextQuality();
        EXPECT_EQ(platform::QualitySettings::Level(), level);
    }
    EXPECT_FALSE(platform::QualitySettings::SetLevel(3));
    platform::QualitySettings::SetLevel(0);
}

} // namespace
} // namespace quelvar
