#pragma once

#include "outcomes/missions/Mission.h"

#include <string>

namespace quelvar {

class CharacterList;
class GlobalBoolVariable;
class GlobalIntVariable;
class SaveEvent;

// What starting a mission writes: the run's save event it resets, the crew list the captain
// joins and the two flags the survival scene reads. Each may be missing.
struct MissionStartLinks {
    SaveEvent* SurvivalSaveEvent = nullptr;
    CharacterList* Characters = nullptr;
    GlobalBoolVariable* OnlySurvival = nullptr;
    GlobalIntVariable* PreviousCaptain = nullptr;
    std::string MasterBus = "bus:/Master";
};

// The medal counts of every mission, from the scene's mission manager (none without one).
MedalTable PlayerMedals();

enum class MissionStartKind {
    // The mission screen: the music stops and the previous captain is written.
    Full,
    // The plain mission list leaves both alone.
    Plain,
};

// Resets the run, makes the mission current, brings its captain aboard and starts the
// survival scene. Without the scene's mission manager nothing is started.
void StartMissionRun(Mission& mission, const MissionStartLinks& links, MissionStartKind kind);

} // namespace quelvar
