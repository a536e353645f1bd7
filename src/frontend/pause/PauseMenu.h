#pragma once

#include "core/flow/PauseGameState.h"
#include "platform/audio/AudioSystem.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"

namespace quelvar {

namespace platform {
class SceneObject;
}

// The game's one pause menu, persistent across scenes. In gameplay the pause
// action and a focus loss pause the game: game time stops through the pause
// time scale and the game's sound is paused. A setting changed while paused
// is saved once, on unpause.
class PauseMenu : public platform::Component, public PauseGameState {
public:
    static constexpr const char* MUSIC_BUS = "bus:/Master/Music";
    static constexpr const char* SFX_BUS = "bus:/Master/SFX";
    static constexpr const char* ANIMATION_BUS = "bus:/Master/Animation";

    static PauseMenu* Instance() { return _instance.Get(); }

    // The panel and the restart button inside it, set by the template that builds the menu.
    void SetPanel(platform::SceneObject& pausePanel, platform::SceneObject& restartBtn);

    bool Paused() const { return _paused; }

    // Works in any state; only in gameplay does it show the panel.
    void TogglePauseGame();
    void ChangedSettingsValue() { _changedSettingsValue = true; }
    void SaveSettings();
    void QuitToMenu();
    void Restart();
    // The platform's focus notice.
    void OnApplicationFocus(bool hasFocus) { _hasFocus = hasFocus; }

protected:
    void Awake() override;
    void Update() override;

private:
    void BindBuses();
    // Binds again a handle whose bus went away, then stops its events with a fade.
    void StopBus(platform::Bus& bus, const char* path);

    inline static platform::Weak<PauseMenu> _instance;

    bool _paused = false;
    bool _changedSettingsValue = false;
    bool _hasFocus = true;
    platform::Weak<platform::SceneObject> _pausePanel;
    platform::Weak<platform::SceneObject> _restartBtn;
    platform::Bus _musicBus;
    platform::Bus _sfxBus;
    platform::Bus _animationBus;
};

} // namespace quelvar
