/*
 * Plays the landing animation for a planet as a coroutine that its caller can wait on. It picks
 * the animator controller by screen shape, triggers the sequence, then polls the animator's state
 * until it rests or a deadline passes. The music parameter changes only after that wait, on either
 * outcome.
 */
#include "station/expedition/PlanetLandingController.h"

#include "platform/animation/Animator.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"
#include "platform/render/IRenderer.h"
#include "platform/scene/SceneObject.h"
#include "survival/daycycle/MusicManager.h"
#include "survival/decks/PlanetDeck.h"

namespace quelvar {

using namespace platform;

// A ratio equal to the limit counts as wide. With the default 19 by 9 limit, about 2.11, a 1920 by
// 1080 screen falls below it and is normal.
bool PlanetLandingController::IsWideScreen(Size screen) const {
    const auto& limit = _links.AspectRatioMaxForNormalScreens;
    // Keeps zero heights out of the divisions below.
    if (screen.Height <= 0 || limit.Y <= 0) return true;
    return !(screen.Width / screen.Height < limit.X / limit.Y);
}

void PlanetLandingController::SetCorrectAnimator() {
    auto* animator = _links.LandingAnimator.Get();
    if (!animator) return;
    const auto* renderer = ActiveRenderer();
    const Size screen = renderer ? renderer->ScreenSize() : Size{1920, 1080};
    animator->SetController(IsWideScreen(screen) ? _links.AnimatorControllerForWideScreens
                                                 : _links.AnimatorControllerForNormalScreens);
}

bool PlanetLandingController::IsAnimatorInState(std::string_view state) const {
    const auto* animator = _links.LandingAnimator.Get();
    // A missing animator counts as not resting, so a landing without one ends by its deadline.
    return animator && animator->CurrentStateName(0) == state;
}

void PlanetLandingController::SetShown(bool shown) {
    Object().SetActive(shown);
}

RoutineHandle PlanetLandingController::StartLanding(const PlanetDeck& planet) {
    // Named first: GCC 12 mis-destroys a temporary chosen inside co_await.
    auto sequence = LandOnPlanet(planet);
    return StartRoutine(std::move(sequence));
}

// The planet is held by reference and read again after the waits, so it must outlive the routine.
Routine PlanetLandingController::LandOnPlanet(const PlanetDeck& planet) {
    SetCorrectAnimator();
    if (auto* picture = _links.PlanetAnimator.Get())
        picture->SetInteger(PLANET_INDEX_PARAMETER, planet.PlanetIndex());
    if (auto* landing = _links.LandingAnimator.Get()) landing->SetTrigger(LAND_ON_PLANET_TRIGGER);
    // If the animator still reports the resting state after this delay, the wait below ends
    // without the sequence having played.
    co_await WaitForSeconds(START_DELAY);
    const double deadline = Engine::Current().Clock().GameTime() + MAX_LANDING_SECONDS;
    auto resting = [this, deadline] {
        return IsAnimatorInState(RESTING_STATE) || Engine::Current().Clock().GameTime() >= deadline;
    };
    co_await WaitUntil(resting);
    if (!IsAnimatorInState(RESTING_STATE))
        Log::Warning("The planet landing did not come to rest in {0} s; the night goes on",
                     MAX_LANDING_SECONDS);
    if (auto* music = _links.Music.Get())
        music->SetDefaultSurvivalMusicParameter(planet.LandingAudioParameter);
    co_await NextFrame();
}

} // namespace quelvar
