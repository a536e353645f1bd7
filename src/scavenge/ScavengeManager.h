#pragma once

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

namespace quelvar {

// The scavenge scene's manager, as far as scene transitions need it: its
// loading routine initialises the players and reports Loaded a second later.
class ScavengeManager : public platform::Component {
public:
    static constexpr double LOADED_DELAY_SECONDS = 1;

    bool Loaded() const { return _loaded; }

protected:
    void Awake() override { StartRoutine(Load()); }

private:
    platform::Routine Load();

    bool _loaded = false;
};

} // namespace quelvar
