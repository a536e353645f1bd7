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

    explicit OptionsManager(SettingsSO* settings) : _settings(settings) {}

    void InitializeAudioBus();
    // The live record's volumes onto the buses; nothing without the settings asset.
    void SetVolumes();
    // An empty language leaves the localisation's own choice.
    void RefreshLanguage();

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
