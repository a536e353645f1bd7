#include "frontend/options/OptionsManager.h"

#include "frontend/settings/SettingsSO.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputMapper.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"
#include "platform/render/IRenderer.h"
#include "platform/render/QualitySettings.h"

#include <algorithm>

namespace quelvar {

using namespace platform;

void OptionsManager::InitializeAudioBus() {
    auto& audio = AudioSystem::Main();
    _master = audio.GetBus(MASTER_BUS);
    _music = audio.GetBus(MUSIC_BUS);
    _sfx = audio.GetBus(SFX_BUS);
    _uiMenu = audio.GetBus(UIMENU_BUS);
    _anim = audio.GetBus(ANIM_BUS);
}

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
    if (!_settings) return;
    const auto& language = _settings->RuntimeData().currentLanguage;
    if (!language.empty()) Localization::Instance().SetCurrentLanguage(language);
}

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
    _settings->RuntimeData().musicVolume = value;
    SetVolumes();
}

void OptionsManager::UpdateSoundVolume(float value) {
    if (!_settings) return;
    _settings->RuntimeData().soundVolume = value;
    SetVolumes();
}

void OptionsManager::UpdateMasterVolume(float value) {
    if (!_settings) return;
    _settings->RuntimeData().masterVolume = value;
    SetVolumes();
}

void OptionsManager::UpdateGamma(float value) {
    if (_settings) _settings->RuntimeData().gammaVal = value;
}

void OptionsManager::NextLanguage() {
    auto& localization = Localization::Instance();
    const auto& languages = localization.Languages();
    if (languages.empty()) return;
    auto current = std::find(languages.begin(), languages.end(), localization.CurrentLanguage());
    const auto next =
        current == languages.end() || current + 1 == languages.end() ? languages.front() : *(current + 1);
    localization.SetCurrentLanguage(next);
    if (_settings) _settings->RuntimeData().currentLanguage = localization.CurrentLanguage();
    RefreshLanguage();
}

void OptionsManager::UpdateNextQuality() {
    const int next = QualitySettings::Level() + 1;
    QualitySettings::SetLevel(next < static_cast<int>(QualitySettings::Names().size()) ? next : 0);
    Log::Info("current quality {0}", QualitySettings::Names()[QualitySettings::Level()]);
}

void OptionsManager::SetControlsScheme(const std::string& map, bool isOn) {
    if (!isOn || !_settings) return;
    Log::Info("Current schema is {0}", map);
    _settings->RuntimeData().keyboardMap = map;
    SetInputMap(map);
}

void GammaValue::UpdateGamma() {
    // No renderer only in tests that set up none; a missing settings asset was reported with the scene.
    auto* renderer = ActiveRenderer();
    if (renderer && _settings) renderer->SetPostExposure(_settings->RuntimeData().gammaVal);
}

} // namespace quelvar
