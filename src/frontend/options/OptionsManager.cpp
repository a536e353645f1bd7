/*
 * Moves values between the live settings record, the options screen's controls and the systems
 * that use them: audio buses, localisation, input mapper and renderer. The slider and scheme
 * handlers write the record first, apply it where needed, then tell an open pause menu that
 * something changed. Quality and full screen bypass the record and are read back from the quality
 * settings and the renderer. The buses must be fetched before volumes are set, which both Awake
 * and SetAllSettings take care of.
 */
#include "frontend/options/OptionsManager.h"

#include "core/version/GameVersion.h"
#include "frontend/options/LanguagesTranslations.h"
#include "frontend/pause/PauseMenu.h"
#include "frontend/settings/SettingsSO.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputMapper.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"
#include "platform/render/IRenderer.h"
#include "platform/render/QualitySettings.h"

namespace quelvar {

using namespace platform;

namespace {

void SetVisible(const Weak<Widget>& widget, bool visible) {
    if (widget) widget->Visible = visible;
}

// Set without notifying, so filling a slider from the record does not pass for a change made by
// the player.
void ShowValue(const Weak<Slider>& slider, float value) {
    if (slider) slider->SetValueWithoutNotify(value);
}

} // namespace

void OptionsManager::Awake() {
    if (_versionLabel && _gameVersionData) _versionLabel->Text = _gameVersionData->GetReadableVersion();
    InitializeAudioBus();
    SetVisible(resolutionObject, false);
    SetVisible(controlsObject, false);
    // The volume block takes the hidden resolution block's place. Only the position is copied; its
    // size stays.
    if (volumeObject && resolutionObject) {
        volumeObject->Rect.X = resolutionObject->Rect.X;
        volumeObject->Rect.Y = resolutionObject->Rect.Y;
    }
    SetVisible(qualityObject, false);
    SetVisible(fullscreenObject, false);
}

void OptionsManager::OnEnable() {
    // Without a settings asset the sliders keep what they show, while language, full screen and
    // quality are still refreshed.
    if (_settings) {
        const auto& settings = _settings->RuntimeData();
        ShowValue(musicSlider, settings.musicVolume);
        ShowValue(soundSlider, settings.soundVolume);
        ShowValue(masterSlider, settings.masterVolume);
        ShowValue(gammaSlider, settings.gammaVal);
    }
    RefreshLanguage();
    ShowFullscreenState();
    RefreshQuality();
}

void OptionsManager::MarkChangedFromPauseMenu() {
    if (auto* pauseMenu = PauseMenu::Instance(); pauseMenu && pauseMenu->Paused())
        pauseMenu->ChangedSettingsValue();
}

void OptionsManager::InitializeAudioBus() {
    auto& audio = AudioSystem::Main();
    _master = audio.GetBus(MASTER_BUS);
    _music = audio.GetBus(MUSIC_BUS);
    _sfx = audio.GetBus(SFX_BUS);
    _uiMenu = audio.GetBus(UIMENU_BUS);
    _anim = audio.GetBus(ANIM_BUS);
}

// Effects, menu and animation buses all follow soundVolume. With soundVolume 0.5 and musicVolume
// 0.8, those three get 0.5 and only the music bus gets 0.8.
void OptionsManager::SetVolumes() {
    if (!_settings) return;
    const auto& settings = _settings->RuntimeData();
    _music.SetVolume(settings.musicVolume);
    _sfx.SetVolume(settings.soundVolume);
    _uiMenu.SetVolume(settings.soundVolume);
    _master.SetVolume(settings.masterVolume);
    _anim.SetVolume(settings.soundVolume);
}

void OptionsManager::RefreshLanguage() {
    auto& localization = Localization::Instance();
    if (_settings) {
        const auto& language = _settings->RuntimeData().currentLanguage;
        // Must come before the label is filled, because the lookup below uses the current language
        // both as the code and as the language to translate into.
        if (!language.empty()) localization.SetCurrentLanguage(language);
    }
    if (currentLang && langLocales)
        currentLang->Text = langLocales->GetLangTranslation(localization.CurrentLanguage());
}

void OptionsManager::RefreshQuality() {
    // Awake hides the quality row, so this returns here until something shows the row again.
    if (!currentQualityLabel || !qualityObject || !qualityObject->Visible) return;
    const int level = QualitySettings::Level();
    Log::Info("current quality {0}", QualitySettings::Names()[level]);
    // With three texts, levels 0 to 2 are named and level 3 clears the label instead of reading
    // past the list.
    currentQualityLabel->Text =
        level < static_cast<int>(qualityLocales.size())
            ? Localization::Instance().GetTranslation(qualityLocales[level].Term).value_or("")
            : std::string();
}

// The order matters: buses before volumes, and the keyboard layout before the store's load, so the
// player's stored input data is loaded on top of the chosen layout. The load runs even without a
// settings asset.
void OptionsManager::SetAllSettings() {
    InitializeAudioBus();
    RefreshLanguage();
    SetVolumes();
    if (_settings) SetInputMap(_settings->RuntimeData().keyboardMap);
    auto* mapper = InputMapper::Current();
    if (mapper && mapper->UserDataStore()) mapper->UserDataStore()->Load();
}

void OptionsManager::SetInputMap(const std::string& layoutName) {
    auto* mapper = InputMapper::Current();
    if (mapper && !mapper->SetKeyboardLayout(0, MOVEMENT_CATEGORY, layoutName))
        Log::Warning("No keyboard layout is named {0}", layoutName);
}

void OptionsManager::UpdateMusicVolume(float value) {
    if (!_settings) return;
    // Written first because SetVolumes reads the record, not the argument.
    _settings->RuntimeData().musicVolume = value;
    SetVolumes();
    MarkChangedFromPauseMenu();
}

void OptionsManager::UpdateSoundVolume(float value) {
    if (!_settings) return;
    _settings->RuntimeData().soundVolume = value;
    SetVolumes();
    MarkChangedFromPauseMenu();
}

void OptionsManager::UpdateMasterVolume(float value) {
    if (!_settings) return;
    _settings->RuntimeData().masterVolume = value;
    SetVolumes();
    MarkChangedFromPauseMenu();
}

void OptionsManager::UpdateGamma(float value) {
    if (!_settings) return;
    _settings->RuntimeData().gammaVal = value;
    MarkChangedFromPauseMenu();
}

void OptionsManager::NextLanguage() {
    auto& localization = Localization::Instance();
    localization.SelectNextLanguage();
    // The record has to change before RefreshLanguage, which applies the record's language and
    // would otherwise switch straight back. Quality is refreshed too because its label is
    // translated text.
    if (_settings) _settings->RuntimeData().currentLanguage = localization.CurrentLanguage();
    MarkChangedFromPauseMenu();
    RefreshLanguage();
    RefreshQuality();
}

void OptionsManager::UpdateNextQuality() {
    const int next = QualitySettings::Level() + 1;
    // Wraps round: with three levels, level 2 gives 3, which is not below 3, so level 0 is set.
    QualitySettings::SetLevel(next < static_cast<int>(QualitySettings::Names().size()) ? next : 0);
    RefreshQuality();
}

void OptionsManager::SetControlsScheme(const std::string& map, bool isOn) {
    // A toggle being switched off must not write its own scheme over the one just chosen.
    if (!isOn || !_settings) return;
    Log::Info("Current schema is {0}", map);
    _settings->RuntimeData().keyboardMap = map;
    SetInputMap(map);
    MarkChangedFromPauseMenu();
}

void OptionsManager::UpdateToggleFullscreen() {
    if (!fullscreenToggle) return;
    if (auto* renderer = ActiveRenderer()) renderer->SetFullScreen(fullscreenToggle->IsOn());
    // Reads the state back from the renderer, so if the switch did not take effect the toggle
    // returns to the real state.
    ShowFullscreenState();
}

void OptionsManager::ShowFullscreenState() {
    if (!fullscreenToggle) return;
    auto* renderer = ActiveRenderer();
    // Without a renderer the toggle's own state stands, so the on and off marks still agree with
    // it.
    const bool on = renderer ? renderer->FullScreen() : fullscreenToggle->IsOn();
    fullscreenToggle->SetIsOnWithoutNotify(on);
    SetVisible(toggleOn, on);
    SetVisible(toggleOff, !on);
}

void OptionsManager::PlayAudio(const std::string& eventPath) {
    if (!eventPath.empty()) AudioSystem::Main().PlayOneShot(eventPath, Vector3{});
}

// Reads the record at the moment of the call and keeps no copy, so a later gamma change needs
// another call to show.
void GammaValue::UpdateGamma() {
    // No renderer only in tests that set up none; a missing settings asset was reported with the scene.
    auto* renderer = ActiveRenderer();
    if (renderer && _settings) renderer->SetPostExposure(_settings->RuntimeData().gammaVal);
}

} // namespace quelvar
