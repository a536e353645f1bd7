#pragma once

#include "platform/audio/AudioSystem.h"
#include "platform/scene/Component.h"

namespace quelvar {

class SettingsSO;

// The options screen's controller, so far as far as the menu needs it: the
// game's buses with the saved volumes and the saved language.
class OptionsManager : public platform::Component {
public:
    static constexpr const char* MASTER_BUS = "bus:/Master";
    static constexpr const char* MUSIC_BUS = "bus:/Master/Music";
    static constexpr const char* SFX_BUS = "bus:/Master/SFX";
    static constexpr const char* ANIM_BUS = "bus:/Master/Animation";
    static constexpr const char* UIMENU_BUS = "bus:/Master/UIMenu";

    static constexpr int MOVEMENT_CATEGORY = 3;

    explicit OptionsManager(SettingsSO* settings) : _settings(settings) {}

    void InitializeAudioBus();
    // The live record's volumes onto the buses; nothing without the settings asset.
    void SetVolumes();
    // An empty language leaves the localisation's own choice.
    void RefreshLanguage();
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

protected:
    void Awake() override { InitializeAudioBus(); }

private:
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
