#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

#include <string>

namespace quelvar {

class SceneSettings;

namespace platform {
class IInput;
}

// The title splash of "Opening": plays the title music and, once the running
// transition's asset steps are done, gives way to the opening's loading
// screen at the first key, button or touch.
class SplashManager : public platform::Component {
public:
    static constexpr double LOADING_SCREEN_DELAY_SECONDS = 1.2;

    struct Settings {
        // The audio event of the title music.
        std::string BackgroundMusic;

        void Read(const SceneSettings& settings);
    };

    // The loading screen starts inactive.
    SplashManager(Settings settings, platform::Weak<platform::SceneObject> splashScreen,
                  platform::Weak<platform::SceneObject> loadingScreen, const platform::IInput& input)
        : _settings(std::move(settings)), _splashScreen(splashScreen), _loadingScreen(loadingScreen),
          _input(input) {}

    // The splash of the loaded "Opening"; none once it is gone.
    static SplashManager* Instance() { return _instance.Get(); }

    bool SplashVisible() const { return _splashVisible; }
    void FinishSplash() { _splashVisible = false; }

protected:
    void Awake() override;
    void Update() override;

private:
    platform::Routine ShowLoadingScreen();

    inline static platform::Weak<SplashManager> _instance;

    Settings _settings;
    platform::Weak<platform::SceneObject> _splashScreen;
    platform::Weak<platform::SceneObject> _loadingScreen;
    const platform::IInput& _input;
    bool _splashVisible = false;
};

} // namespace quelvar
