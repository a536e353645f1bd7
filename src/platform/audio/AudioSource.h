#pragma once

#include "platform/audio/IAudioOutput.h"
#include "platform/scene/Component.h"

#include <filesystem>
#include <optional>
#include <string>

namespace quelvar::platform {

// A sound file with the name it is known by.
struct AudioClip {
    std::string Name;
    std::filesystem::path File;
};

// A plain audio source on a scene object: plays one clip at a time through
// the main audio system, outside the middleware's buses, under its global pause.
class AudioSource : public Component {
public:
    std::optional<AudioClip> Clip;
    // Taken when the clip starts.
    float Volume = 1;
    bool Loop = false;

    // Starts the clip from the beginning; nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const;

protected:
    void OnDestroy() override { Stop(); }

private:
    VoiceId _voice = NO_VOICE;
};

} // namespace quelvar::platform
