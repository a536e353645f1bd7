#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/animation/AnimatorController.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/math/Vector.h"
#include "platform/render/Geometry.h"
#include "survival/daycycle/NightViews.h"

#include <string_view>

namespace quelvar {

namespace platform {
class Animator;
}

class MusicManager;
class PlanetDeck;

struct PlanetLandingLinks {
    platform::Weak<platform::Animator> LandingAnimator;
    // Selects the planet by its "PlanetIndex".
    platform::Weak<platform::Animator> PlanetAnimator;
    platform::Weak<MusicManager> Music;
    platform::AnimatorController AnimatorControllerForNormalScreens;
    platform::AnimatorController AnimatorControllerForWideScreens;
    // Width and height of the widest screen that takes the normal sequence.
    platform::Vector2 AspectRatioMaxForNormalScreens{19, 9};
};

// Plays the station's landing on the current planet between the night's
// pipeline and its caption; the day transition activates it for that time.
class PlanetLandingController : public TZBehaviour, public IPlanetLandingView {
public:
    static constexpr const char* LAND_ON_PLANET_TRIGGER = "LandOnPlanet";
    static constexpr const char* RESTING_STATE = "NoLandingAnim";
    static constexpr const char* PLANET_INDEX_PARAMETER = "PlanetIndex";
    static constexpr double START_DELAY = 0.1;
    // Far above any sequence's length: a sequence that never comes to rest
    // must not leave the station dark and muted.
    static constexpr double MAX_LANDING_SECONDS = 30;

    explicit PlanetLandingController(PlanetLandingLinks links) : _links(std::move(links)) {}

    // Waited for by the caller.
    platform::Routine LandOnPlanet(const PlanetDeck& planet);
    void SetShown(bool shown) override;
    platform::RoutineHandle StartLanding(const PlanetDeck& planet) override;
    // The landing animator's controller for the current screen's shape.
    void SetCorrectAnimator();
    bool IsAnimatorInState(std::string_view state) const;
    bool IsWideScreen(platform::Size screen) const;

private:
    PlanetLandingLinks _links;
};

} // namespace quelvar
