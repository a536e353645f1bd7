#pragma once

namespace quelvar {

class Character;
class CharacterList;
class DeckList;
class GlobalBoolVariable;
class Mission;
class MissionManagerData;
class ReportEvent;
class Scheduler;

// A new run asked for on the end screen: the next station scene starts it itself, so the
// ended run stays as it is while the end screen still shows it.
void RequestNewRun();
// Whether a new run is pending; the read clears it.
bool TakeNewRunRequest();

struct RunStartLinks {
    CharacterList* Crew = nullptr;
    Scheduler* RunScheduler = nullptr;
    MissionManagerData* Missions = nullptr;
    GlobalBoolVariable* SurvivalOnly = nullptr;
};

// What a run started from: the mission, the captain, the scheduler's start events and the
// survival-only flag. Read from the ended run before its save is reset, set again after it,
// as the menu sets them for a run it starts.
struct RunStart {
    Mission* RunMission = nullptr;
    Character* Captain = nullptr;
    ReportEvent* ConfigureEvent = nullptr;
    ReportEvent* InitialEvent = nullptr;
    DeckList* StartDecks = nullptr;
    bool SurvivalOnly = false;
};

RunStart ReadRunStart(const RunStartLinks& links);
void RestoreRunStart(const RunStart& start, const RunStartLinks& links);

} // namespace quelvar
