#pragma once

#include "platform/loop/RoutineHandle.h"

namespace quelvar {

class PlanetDeck;

// The views the night plays between its steps. Each runs its sequence on its
// own object, so a sequence ends with its view; the caller waits on the handle.

// Fades the day caption in or out.
class IDayCaptionFade {
public:
    virtual platform::RoutineHandle StartFade(bool in) = 0;

protected:
    ~IDayCaptionFade() = default;
};

// The landing on a planet, shown only while it plays.
class IPlanetLandingView {
public:
    virtual void SetShown(bool shown) = 0;
    virtual platform::RoutineHandle StartLanding(const PlanetDeck& planet) = 0;

protected:
    ~IPlanetLandingView() = default;
};

} // namespace quelvar
