#pragma once

#include "platform/assets/bundles/AssetBundles.h"
#include "platform/audio/AudioSystem.h"

namespace quelvar {

namespace platform {
class IRenderer;
}

// The engine services main installs for the whole run: asset bundles that
// load their textures through the renderer, and the audio middleware over
// the shipped sound table (silent when headless).
class GameServices {
public:
    GameServices(platform::IRenderer& renderer, bool headless);

    void Update(double realDeltaSeconds) { _audio.Update(realDeltaSeconds); }

private:
    platform::AssetBundles _bundles;
    platform::ScopedMainBundles _mainBundles;
    platform::AudioSystem _audio;
    platform::ScopedMainAudio _mainAudio;
};

} // namespace quelvar
