#pragma once

#include "core/flow/Poster.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

#include <functional>
#include <vector>

namespace quelvar {

class IBoolFlag;
class PosterController;
class SceneSettings;

// Picks the loading screen's poster once, when the screen starts: the running
// mission's, the tutorial view while the tutorial runs and now and then
// otherwise, else a random poster. The background is mirrored half the time.
class DisplayPoster : public platform::Component {
public:
    struct Settings {
        // The pool of random posters.
        std::vector<Poster> Posters;

        void Read(const SceneSettings& settings);
    };

    struct Views {
        platform::Weak<PosterController> Poster;
        platform::Weak<PosterController> MissionPoster;
        platform::Weak<PosterController> TutorialPoster;
        // The background picture, mirrored or not.
        platform::Weak<platform::Image> Transform;
    };

    struct Links {
        // The running mission's poster; none when no mission runs or it has none.
        std::function<const Poster*()> MissionPoster;
        const IBoolFlag* ItsTutorial = nullptr;
    };

    DisplayPoster(Settings settings, Views views, Links links)
        : _settings(std::move(settings)), _views(std::move(views)), _links(std::move(links)) {}

protected:
    void Start() override;

private:
    bool ItsTutorial() const;
    void ShowMissionPoster(const Poster& poster);
    void ShowTutorialPoster();
    void ShowRandomPoster();
    void MirrorBackground();

    Settings _settings;
    Views _views;
    Links _links;
};

} // namespace quelvar
