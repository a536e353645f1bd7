/*
 * Tests the options manager by calling its methods directly and reading back the settings record,
 * the audio buses, the input map, the localization and the renderer. A plain fixture gives it no
 * widgets, and a second one builds the whole screen in a scene so that creation and enabling can
 * be checked too. Settings flow both ways: an update writes the record and applies the value where
 * it has a live target, while a refresh applies what the record already holds. Language, quality
 * level and active renderer are process-wide, so tests put them back when they finish.
 */
#include "frontend/options/OptionsManager.h"

#include "core/version/GameVersion.h"
#include "frontend/options/KeyboardSchema.h"
#include "frontend/options/LanguagesTranslations.h"
#include "frontend/pause/PauseMenu.h"
#include "platform/log/Log.h"
#include "platform/render/HeadlessRenderer.h"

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
    // The localization is one instance for the whole process, so the language is set here rather
    // than assumed, and set back to English at the end.
    ASSERT_TRUE(localization.SetCurrentLanguage("English"));

    platform::Engine engine;
    engine.Scenes().RegisterScene("Options", [](platform::Scene&) {});
    engine.Scenes().LoadScene("Options");
    // The scene is looked up after this step, once the requested load has been carried out.
    engine.Step(0.02);
    SettingsSO settings;
    auto& options =
        engine.Scenes().FindScene("Options")->CreateObject("Options").AddComponent<OptionsManager>(&settings);

    // The record has no language yet, so the refresh must leave English in place instead of
    // switching to an empty name.
    options.RefreshLanguage();
    EXPECT_EQ(localization.CurrentLanguage(), "English");
    settings.RuntimeData().currentLanguage = "Polski";
    options.RefreshLanguage();
    EXPECT_EQ(localization.CurrentLanguage(), "Polski");
    EXPECT_EQ(localization.GetTranslation("HELLO"), "Cześć");
    localization.SetCurrentLanguage("English");
}

// The manager here has no widgets attached, so its methods also have to work with no slider, label
// or toggle to update.
class OptionsScreenTest : public ::testing::Test {
protected:
    OptionsScreenTest() {
        const auto terms = folder.Path() / "terms.json";
        // EXPECT is used because GoogleTest's ASSERT macros return from the function, which a
        // constructor does not allow.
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
    // The language outlives the fixture, so the next test would otherwise start in whatever this
    // one chose.
    ~OptionsScreenTest() override { Localization::Instance().SetCurrentLanguage("English"); }

    TempFolder folder;
    platform::AudioSystem audio{
        platform::SoundTable::Load(std::filesystem::path(QUELVAR_CONTENT_DIR) / "audio" / "events.json"),
        std::make_unique<platform::HeadlessAudioOutput>()};
    // Makes the member above the main audio system while the test runs; it has to be declared
    // after it.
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
    // The order is that of the file's language list, so index 2, Deutsch, is followed by index 0,
    // English. The library and the record are both checked, since a step has to change the two
    // together.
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
    // The library refuses the unknown name, and the refresh must not overwrite the record with the
    // language actually in use.
    options->RefreshLanguage();
    EXPECT_EQ(settings.RuntimeData().currentLanguage, "Klingon");
    options->NextLanguage();
    EXPECT_EQ(Localization::Instance().CurrentLanguage(), "English");
}

TEST_F(OptionsScreenTest, AVolumeSliderMovesItsBusAtOnceAndGammaOnlyTheRecord) {
    // Three different volumes, so a slider wired to the wrong bus would be noticed.
    options->UpdateMusicVolume(0.25f);
    options->UpdateSoundVolume(0.75f);
    options->UpdateMasterVolume(0.125f);
    options->UpdateGamma(1.5f);
    // The sound volume drives three buses, effects, menu and animation, which is why 0.75 is
    // expected three times.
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
    // Collects both directions in binding order, so the result is the positive key followed by the
    // negative one, for instance D and then Q.
    auto movementKeys = [this] {
        std::vector<platform::Key> keys;
        for (const auto& m : map.FindPlayer(0)->Maps(platform::ControllerType::Keyboard, 0))
            if (m.enabled && m.categoryId == OptionsManager::MOVEMENT_CATEGORY)
                for (const auto* binding : m.BindingsOf(2))
                    keys.push_back(*binding->keyCode);
        return keys;
    };
    options->SetControlsScheme("azerty", true);
    // In a toggle group one toggle goes on and another off, and both report. The call with false
    // must be ignored, or it would replace the scheme that was just chosen.
    options->SetControlsScheme("default", false);
    EXPECT_EQ(settings.RuntimeData().keyboardMap, "azerty");
    EXPECT_EQ(movementKeys(), (std::vector<platform::Key>{platform::Key::D, platform::Key::Q}));
    // Written straight to the record, so the layout can change only when SetAllSettings applies
    // it.
    settings.RuntimeData().keyboardMap = "default";
    options->SetAllSettings();
    EXPECT_EQ(movementKeys(), (std::vector<platform::Key>{platform::Key::D, platform::Key::A}));
}

TEST_F(OptionsScreenTest, TheNextQualityAfterTheLastIsTheFirst) {
    ASSERT_EQ(platform::QualitySettings::Names().size(), 3u);
    // From level 0 with three levels the steps give 1 and 2, then 3 wraps to 0, and the last step
    // shows that counting goes on normally.
    const int expected[] = {1, 2, 0, 1};
    platform::QualitySettings::SetLevel(0);
    for (int level : expected) {
        options->UpdateNextQuality();
        EXPECT_EQ(platform::QualitySettings::Level(), level);
    }
    // The valid levels are 0 to 2, so 3 is refused. The level is then set back, as it is shared by
    // the whole process.
    EXPECT_FALSE(platform::QualitySettings::SetLevel(3));
    platform::QualitySettings::SetLevel(0);
}

// The screen's widgets, made by a scene builder as the menu makes them, so that the manager's
// creation sees them.
class OptionsWidgetsTest : public OptionsScreenTest {
protected:
    OptionsWidgetsTest() {
        // The four numbers all differ, so a swapped part would show in the version text.
        version.Major = 2;
        version.Minor = 7;
        version.Patch = 1;
        version.Build = 40;
        version.BuildName = "Nightly";
        // Deutsch is left out on purpose: the library offers it, but it has no shown name, and a
        // test below relies on that.
        names.langCodeTranslates = {{"English", {"NAME_EN"}}, {"Polski", {"NAME_PL"}}};
        fullscreen.Checkmark = &fullscreenCheck;
        // The renderer is registered by pointer for the whole process, so the destructor takes it
        // out again before the member is destroyed.
        platform::SetActiveRenderer(&renderer);
    }
    ~OptionsWidgetsTest() override { platform::SetActiveRenderer(nullptr); }

    // Call this after the record is filled, because creating and enabling the screen reads it. The
    // reference belongs to the scene.
    OptionsManager& Build() {
        // The builder wires the manager in the same call that adds it and keeps its address in
        // screen, which stays null until the scene has been built.
        engine.Scenes().RegisterScene("Screen", [this](platform::Scene& scene) {
            auto& manager = scene.CreateObject("OptionsPanel").AddComponent<OptionsManager>(&settings);
            manager.resolutionObject = &resolution;
            manager.controlsObject = &controls;
            manager.volumeObject = &volume;
            manager.qualityObject = &quality;
            manager.fullscreenObject = &fullscreenRow;
            manager.musicSlider = &music;
            manager.soundSlider = &sound;
            manager.masterSlider = &master;
            manager.gammaSlider = &gamma;
            manager.currentLang = &language;
            manager.langLocales = &names;
            manager.currentQualityLabel = &qualityLabel;
            manager.fullscreenToggle = &fullscreen;
            manager.toggleOn = &on;
            manager.toggleOff = &off;
            manager._gameVersionData = &version;
            manager._versionLabel = &versionLabel;
            screen = &manager;
        });
        // Additive, so the base fixture's scene and its own manager stay loaded beside this one.
        engine.Scenes().LoadScene("Screen", platform::LoadSceneMode::Additive);
        // Carries out the load and so runs the builder; without it the line below would
        // dereference null.
        engine.Step(0.02);
        return *screen;
    }

    platform::HeadlessRenderer renderer;
    GameVersion version;
    LanguagesTranslations names;
    // The rectangles are x, y, width and height. The volume row starts at y 760 and the resolution
    // row at 130, which the layout test depends on.
    platform::Widget resolution{"Resolution", {60, 130, 1000, 90}};
    platform::Widget controls{"Controls", {60, 235, 1000, 90}};
    platform::Widget volume{"Volume", {60, 760, 1000, 270}};
    platform::Widget quality{"Quality", {60, 340, 1000, 90}};
    platform::Widget fullscreenRow{"Fullscreen", {60, 445, 1000, 90}};
    platform::Slider music, sound, master, gamma;
    platform::Label language, qualityLabel, versionLabel;
    platform::Toggle fullscreen;
    platform::Image fullscreenCheck;
    platform::Widget on, off;
    OptionsManager* screen = nullptr;
};

TEST_F(OptionsWidgetsTest, CreationHidesTheRowsMovesTheVolumeUpAndShowsTheVersion) {
    Build();
    for (const auto* row : {&resolution, &controls, &quality, &fullscreenRow})
        EXPECT_FALSE(row->Visible) << row->Name;
    EXPECT_TRUE(volume.Visible);
    // Moved from 760 to 130, the place freed by the hidden resolution row, with its own height of
    // 270 kept rather than that row's 90.
    EXPECT_FLOAT_EQ(volume.Rect.Y, 130) << "in the resolution row's place";
    EXPECT_FLOAT_EQ(volume.Rect.Height, 270);
    // The build name stands on a line of its own, followed by major, minor and patch joined by
    // dots, and then the build number.
    EXPECT_EQ(versionLabel.Text, "Nightly\n2.7.1 Build 40");
}

TEST_F(OptionsWidgetsTest, EnablingShowsTheLiveRecordAndTheQualityRowStaysSilentWhileHidden) {
    auto& record = settings.RuntimeData();
    // The values are written before Build and all differ, so a slider showing another one's
    // setting would fail.
    record.musicVolume = 0.2f;
    record.soundVolume = 0.4f;
    record.masterVolume = 0.8f;
    record.gammaVal = 0.6f;
    record.currentLanguage = "Polski";
    // Created before Build so that messages logged during creation and enabling are captured as
    // well.
    platform::CapturingLogSink log;
    auto& options = Build();
    const struct {
        const platform::Slider* slider;
        float value;
    } cases[] = {{&music, 0.2f}, {&sound, 0.4f}, {&master, 0.8f}, {&gamma, 0.6f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(c.slider->Value(), c.value);
    EXPECT_EQ(Localization::Instance().CurrentLanguage(), "Polski");
    EXPECT_FALSE(log.Contains(platform::LogLevel::Info, "current quality")) << "the quality row is hidden";

    // A language without a shown name logs and shows nothing.
    language.Text = "stale";
    // The old text is cleared, not kept, so the label cannot go on naming a language that is no
    // longer the current one.
    record.currentLanguage = "Deutsch";
    options.RefreshLanguage();
    EXPECT_EQ(language.Text, "");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Lang code not found for language Deutsch"));
}

TEST_F(OptionsWidgetsTest, TheFullScreenToggleSwitchesTheScreenAndItsLooks) {
    auto& options = Build();
    // The toggle takes its first state from the renderer, which is not in full screen yet, so the
    // off look is the one shown.
    EXPECT_FALSE(fullscreen.IsOn());
    EXPECT_TRUE(off.Visible);
    EXPECT_FALSE(on.Visible);
    // Set without a notification, so the change of screen comes from the direct call below, which
    // reads the toggle's state.
    fullscreen.SetIsOnWithoutNotify(true);
    options.UpdateToggleFullscreen();
    EXPECT_TRUE(renderer.FullScreen());
    EXPECT_TRUE(on.Visible);
    EXPECT_FALSE(off.Visible);
}

TEST_F(OptionsWidgetsTest, AKeyboardSchemeToggleSwitchesOnOnlyForTheSavedScheme) {
    settings.RuntimeData().keyboardMap = "azerty";
    platform::Toggle qwerty, azerty;
    // On although the saved scheme is another one, to show that enabling a scheme can switch its
    // toggle on but does not switch it off.
    qwerty.SetIsOnWithoutNotify(true);
    auto& object = engine.Scenes().FindScene("Options")->CreateObject("Schemes");
    // Inactive while the components are added, so both are enabled together, with their toggles
    // already in place, when the object is switched on.
    object.SetActive(false);
    object.AddComponent<KeyboardSchema>(platform::Weak<platform::Toggle>(&qwerty), "default", &settings);
    object.AddComponent<KeyboardSchema>(platform::Weak<platform::Toggle>(&azerty), "Azerty", &settings);
    object.SetActive(true);
    EXPECT_TRUE(qwerty.IsOn()) << "never switched off here";
    // The saved "azerty" and the component's "Azerty" differ in one capital letter, which is
    // enough to count as different schemes.
    EXPECT_FALSE(azerty.IsOn()) << "the saved name must match exactly";
    settings.RuntimeData().keyboardMap = "Azerty";
    // The record is read when the component is enabled, so the object is switched off and on again
    // for the new name to take effect.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(azerty.IsOn());
}

} // namespace
} // namespace quelvar
