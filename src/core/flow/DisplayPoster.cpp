/*
 * Picks what the poster area shows by a fixed priority and switches the competing views off. A
 * mission poster wins, then the tutorial view while the tutorial runs, then the tutorial view by
 * lot, and last a random entry of the pool. The background is flipped by a separate draw after the
 * choice.
 */
#include "core/flow/DisplayPoster.h"

#include "core/base/IBoolFlag.h"
#include "core/flow/PosterController.h"
#include "core/flow/SceneSettings.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

namespace {

void SetActive(const platform::Weak<PosterController>& view, bool active) {
    if (auto* controller = view.Get()) controller->Object().SetActive(active);
}

} // namespace

void DisplayPoster::Settings::Read(const SceneSettings& settings) {
    settings.Read("_posters", Posters);
}

void DisplayPoster::Start() {
    const int count = static_cast<int>(_settings.Posters.size());
    // The link is optional, and calling an empty std::function would throw; both no link and a
    // null answer fall through to the next choice.
    if (const auto* missionPoster = _links.MissionPoster ? _links.MissionPoster() : nullptr) {
        ShowMissionPoster(*missionPoster);
    } else if (_views.TutorialPoster && ItsTutorial()) {
        ShowTutorialPoster();
        // One chance in the number of posters plus one for the tutorial view.
    } else if (_views.TutorialPoster && platform::Random::Range(0, count + 1) == count) {
        // The upper bound is left out of the draw: with 4 posters it gives 0 to 4, and only 4
        // leads here, one time in five. With an empty pool the draw can only be 0, which equals
        // the count, so the tutorial view is certain.
        ShowTutorialPoster();
    } else {
        ShowRandomPoster();
    }
    MirrorBackground();
}

bool DisplayPoster::ItsTutorial() const {
    return _links.ItsTutorial && _links.ItsTutorial->Get();
}

void DisplayPoster::ShowMissionPoster(const Poster& poster) {
    SetActive(_views.Poster, false);
    SetActive(_views.TutorialPoster, false);
    SetActive(_views.MissionPoster, true);
    if (auto* view = _views.MissionPoster.Get()) view->SetPoster(poster);
}

void DisplayPoster::ShowTutorialPoster() {
    SetActive(_views.Poster, false);
    SetActive(_views.MissionPoster, false);
    // Its content is part of the scene.
    SetActive(_views.TutorialPoster, true);
}

void DisplayPoster::ShowRandomPoster() {
    SetActive(_views.TutorialPoster, false);
    SetActive(_views.MissionPoster, false);
    SetActive(_views.Poster, false);
    // With no posters there is no valid index to draw, and the three views stay switched off.
    if (_settings.Posters.empty()) return;
    const auto index = platform::Random::Range(0, static_cast<int>(_settings.Posters.size()));
    if (auto* poster = _views.Poster.Get()) poster->SetPoster(_settings.Posters[static_cast<size_t>(index)]);
}

void DisplayPoster::MirrorBackground() {
    const bool mirrored = platform::Random::Range(0, 2) == 0;
    if (auto* background = _views.Transform.Get()) background->MirrorX = mirrored;
}

} // namespace quelvar
