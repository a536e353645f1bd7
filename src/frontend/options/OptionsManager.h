#pragma once

#include "platform/audio/AudioSystem.h"
#include "platform/l10n/LocalizedString.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

#include <string>
#include <vector>

namespace quelvar {

class GameVersion;
class LanguagesTranslations;
class SettingsSO;

// The options screen's controller: the game's buses with the saved volumes, the gamma value, the
// language, the controls scheme, the full-screen switch and the version. The screen shows the live
// settings record each time it is enabled; changes stay in memory until a settings writer saves.
class OptionsManager : public platform::Component {
public:
    static constexpr const char* MASTER_BUS = "bus:/Master";
    static constexpr const char* MUSIC_BUS = "bus:/Master/Music";
    static constexpr const char* SFX_BUS = "bus:/Master/SFX";
    static constexpr const char* ANIM_BUS = "bus:/Master/Animation";
    static constexpr const char* UIMENU_BUS = "bus:/Master/UIMenu";

    static constexpr int MOVEMENT_CATEGORY = 3;

    explicit OptionsManager(SettingsSO* settings) : _settings(settings) {}

    // The screen's parts, each optional; set by the scene's builder.
    platform::Weak<platform::Slider> masterSlider;
    platform::Weak<platform::Slider> musicSlider;
    platform::Weak<platform::Slider> soundSlider;
    platform::Weak<platform::Slider> gammaSlider;
    platform::Weak<platform::Label> currentLang;
    const LanguagesTranslations* langLocales = nullptr;
    platform::Weak<platform::Label> currentQualityLabel;
    std::vector<platform::LocalizedString> qualityLocales;
    platform::Weak<platform::Toggle> fullscreenToggle;
    platform::Weak<platform::Widget> toggleOn;
    platform::Weak<platform::Widget> toggleOff;
    platform::Weak<platform::Widget> resolutionObject;
    platform::Weak<platform::Widget> controlsObject;
    platform::Weak<platform::Widget> volumeObject;
    platform::Weak<platform::Widget> qualityObject;
    platform::Weak<platform::Widget> fullscreenObject;
    const GameVersion* _gameVersionData = nullptr;
    platform::Weak<platform::Label> _versionLabel;

    void InitializeAudioBus();
    // The live record's volumes onto the buses; nothing without the settings asset.
    void SetVolumes();
    // An empty language leaves the localisation's own choice; the label shows the current one's name.
    void RefreshLanguage();
    // Only while the quality row is shown.
    void RefreshQuality();
    // Buses, language, volumes and the controls scheme from the live record, then the input map's store
    // loads.
    void SetAllSettings();
    // Player 0's movement keys follow the named keyboard layout.
    void SetInputMap(const std::string& layoutName);
    // A slider's value into the live record and onto the buses; the file waits for a settings writer.
    void UpdateMusicVolume(float value);
    void UpdateSoundVolume(float value);
    void UpdateMasterVolume(float value);
    // The record only: the picture follows when a gamma applier runs.
    void UpdateGamma(float value);
    // The enabled language after the current one; the first after the last or for an unknown one.
    void NextLanguage();
    // The next quality level; the first after the last.
    void UpdateNextQuality();
    // Only the scheme toggle that is on is applied.
    void SetControlsScheme(const std::string& map, bool isOn);
    // The screen follows the toggle when they differ.
    void UpdateToggleFullscreen();
    void PlayAudio(const std::string& eventPath);

protected:
    // The version, the buses, and the rows this game does not offer hidden.
    void Awake() override;
    // Every control shows the live record.
    void OnEnable() override;

private:
    // A change made while the pause menu is open is saved when it closes.
    static void MarkChangedFromPauseMenu();
    void ShowFullscreenState();

    SettingsSO* _settings;
    platform::Bus _master;
    platform::Bus _music;
    platform::Bus _sfx;
    platform::Bus _uiMenu;
    platform::Bus _anim;
};

// Applies the saved gamma as the renderer's post-exposure.
class GammaValue : public platform::Component {
public:
    explicit GammaValue(SettingsSO* settings, bool updateOnStart = true)
        : _settings(settings), _updateOnStart(updateOnStart) {}

    // Nothing without a renderer or a settings asset.
    void UpdateGamma();

protected:
    void Start() override {
        if (_updateOnStart) UpdateGamma();
    }

private:
    SettingsSO* _settings;
    bool _updateOnStart;
};

} // namespace quelvar
