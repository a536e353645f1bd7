#include "frontend/options/OptionsManager.h"

#include "frontend/settings/SettingsSO.h"
#include "platform/audio/AudioSystem.h"
#include "platform/l10n/Localization.h"
#include "platform/render/IRenderer.h"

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

void GammaValue::UpdateGamma() {
    // No renderer only in tests that set up none; a missing settings asset was reported with the scene.
    auto* renderer = ActiveRenderer();
    if (renderer && _settings) renderer->SetPostExposure(_settings->RuntimeData().gammaVal);
}

} // namespace quelvar
