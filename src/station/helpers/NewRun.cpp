/*
 * Passes a new-run request between scenes and carries a run's starting choices over a save reset.
 * ReadRunStart must run before the reset and RestoreRunStart after it, with the RunStart value
 * holding the choices in between.
 */
#include "station/helpers/NewRun.h"

#include "graph/variables/GlobalVariables.h"
#include "outcomes/missions/MissionManagerData.h"
#include "station/cursor/HandCursor.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/RuntimeCharacterData.h"
#include "survival/scheduler/Scheduler.h"

#include <utility>

namespace quelvar {

namespace {

// One flag for the whole process, so it outlives the scene that set it.
bool& Pending() {
    static bool pending = false;
    return pending;
}

} // namespace

void RequestNewRun() {
    Pending() = true;
}

bool TakeNewRunRequest() {
    return std::exchange(Pending(), false);
}

// Any link may be null; its fields then keep their empty defaults.
RunStart ReadRunStart(const RunStartLinks& links) {
    RunStart start;
    if (links.Missions) start.RunMission = links.Missions->CurrentMission();
    if (links.Crew) start.Captain = links.Crew->GetCaptain();
    if (links.RunScheduler) {
        start.ConfigureEvent = links.RunScheduler->SurvivalConfigureEvent();
        start.InitialEvent = links.RunScheduler->InitialEvent();
        start.StartDecks = links.RunScheduler->StartDecks();
    }
    start.SurvivalOnly = links.SurvivalOnly && links.SurvivalOnly->Value;
    return start;
}

void RestoreRunStart(const RunStart& start, const RunStartLinks& links) {
    if (links.Missions) links.Missions->SetCurrentMission(start.RunMission);
    if (links.RunScheduler)
        links.RunScheduler->SetMissionEvents(start.ConfigureEvent, start.InitialEvent, start.StartDecks);
    if (links.SurvivalOnly) links.SurvivalOnly->Value = start.SurvivalOnly;
    // The mission, events and flag are already restored here; only the captain's part is skipped.
    if (!links.Crew || !start.Captain) return;
    // Every flag is cleared before one is set, so no earlier captain in the list stays marked.
    for (auto* character : links.Crew->AllCharacters())
        character->RuntimeData().SetIsCaptain(false);
    start.Captain->RuntimeData().SetIsCaptain(true);
    links.Crew->AddCharToList(start.Captain);
    if (auto* cursor = HandCursor::Instance()) cursor->ShowCaptainCursor(*start.Captain);
}

} // namespace quelvar
