#include "core/flow/DisplayPoster.h"

#include "core/flow/PosterController.h"
#include "core/flow/SceneSettings.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

namespace {

void Deactivate(const platform::Weak<PosterController>& view) {
    if (auto* controller = view.Get()) controller->Object().SetActive(false);
}

} // namespace

void DisplayPoster::Settings::Read(const SceneSettings& settings) {
    settings.Read("_posters", Posters);
}

void DisplayPoster::Start() {
    // One chance in the number of posters plus one for the tutorial view.
    const int count = static_cast<int>(_settings.Posters.size());
    if (_tutorialPoster && platform::Random::Range(0, count + 1) == count) {
        ShowTutorialPoster();
    } else {
        ShowRandomPoster();
    }
}

void DisplayPoster::ShowTutorialPoster() {
    Deactivate(_poster);
    // Its content is part of the scene.
    _tutorialPoster->Object().SetActive(true);
}

void DisplayPoster::ShowRandomPoster() {
    Deactivate(_tutorialPoster);
    Deactivate(_poster);
    if (_settings.Posters.empty()) return;
    const auto index = platform::Random::Range(0, static_cast<int>(_settings.Posters.size()));
    if (auto* poster = _poster.Get()) poster->SetPoster(_settings.Posters[static_cast<size_t>(index)]);
}

} // namespace quelvar
