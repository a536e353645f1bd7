#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

#include <string>

namespace quelvar {

class LocalizedText;
class SceneSettings;

namespace platform {
class IInput;
}

// The title splash of "Opening": plays the title music and, once the running
// transition's asset steps are done, gives way to the opening's loading
// screen at the first key, button or touch. Until then its prompt says it is
// loading, since a press would be ignored.
class SplashManager : public platform::Component {
public:
    static constexpr double LOADING_SCREEN_DELAY_SECONDS = 1.2;
    static constexpr const char* LOADING_TERM = "LOADING";
    static constexpr const char* PRESS_TERM = "SPLASH_PRESS_ANY_KEY";

    struct Settings {
        // The audio event of the title music.
        std::string BackgroundMusic;

        void Read(const SceneSettings& settings);
    };

    // The loading screen starts inactive.
    SplashManager(Settings settings, platform::Weak<platform::SceneObject> splashScreen,
                  platform::Weak<platform::SceneObject> loadingScreen, const platform::IInput& input,
                  platform::Weak<LocalizedText> prompt = {})
        : _settings(std::move(settings)), _splashScreen(splashScreen), _loadingScreen(loadingScreen),
          _input(input), _prompt(std::move(prompt)) {}

    // The splash of the loaded "Opening"; none once it is gone.
    static SplashManager* Instance() { return _instance.Get(); }

    bool SplashVisible() const { return _splashVisible; }
    void FinishSplash() { _splashVisible = false; }

protected:
    void Awake() override;
    void Update() override;

private:
    platform::Routine ShowLoadingScreen();
    void ShowPrompt(bool bundlesLoaded);

    inline static platform::Weak<SplashManager> _instance;

    Settings _settings;
    platform::Weak<platform::SceneObject> _splashScreen;
    platform::Weak<platform::SceneObject> _loadingScreen;
    const platform::IInput& _input;
    platform::Weak<LocalizedText> _prompt;
    bool _splashVisible = false;
};

} // namespace quelvar
