#pragma once

#include "core/flow/Poster.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"

#include <vector>

namespace quelvar {

class PosterController;
class SceneSettings;

// Picks the loading screen's poster once, when the screen starts: now and
// then the tutorial view, when the screen has one, else a random poster.
class DisplayPoster : public platform::Component {
public:
    struct Settings {
        // The pool of random posters.
        std::vector<Poster> Posters;

        void Read(const SceneSettings& settings);
    };

    DisplayPoster(Settings settings, platform::Weak<PosterController> poster,
                  platform::Weak<PosterController> tutorialPoster)
        : _settings(std::move(settings)), _poster(poster), _tutorialPoster(tutorialPoster) {}

protected:
    void Start() override;

private:
    void ShowTutorialPoster();
    void ShowRandomPoster();

    Settings _settings;
    platform::Weak<PosterController> _poster;
    platform::Weak<PosterController> _tutorialPoster;
};

} // namespace quelvar
