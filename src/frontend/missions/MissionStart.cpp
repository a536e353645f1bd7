/*
 * Turns a chosen mission into a survival run: the save event is reset, the mission becomes
 * current, its captain joins the crew list and the game manager starts survival. The mission
 * manager is tested before anything is written, so a start without one leaves the music and the
 * save as they were.
 */
#include "frontend/missions/MissionStart.h"

#include "core/flow/GameManager.h"
#include "core/save/SaveEvent.h"
#include "frontend/menu/CadetPickers.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/missions/MissionManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterSet.h"

namespace quelvar {

MedalTable PlayerMedals() {
    auto* missions = MissionManager::Instance();
    return missions ? missions->GetMedalsStats() : MedalTable{};
}

void StartMissionRun(Mission& mission, const MissionStartLinks& links, MissionStartKind kind) {
    auto* missions = MissionManager::Instance();
    if (!missions) {
        platform::Log::Error("Cannot start mission {0}: the scene has no MissionManager", mission.Name());
        return;
    }
    if (kind == MissionStartKind::Full)
        platform::AudioSystem::Main().GetBus(links.MasterBus).StopAllEvents(platform::StopMode::AllowFadeOut);
    if (links.SurvivalSaveEvent) links.SurvivalSaveEvent->ResetGame();
    missions->SetActualMission(mission);
    // A mission with an external captain, or with none, leaves the crew list and the previous
    // captain alone.
    if (!mission.SetCaptainExternal() && links.Characters && mission.Captain()) {
        // The run finds its captain by the flag, so the mission's captain takes it over.
        MakeCaptain(*links.Characters, *mission.Captain());
        links.Characters->AddCharToList(mission.Captain());
        const auto* all = links.Characters->GetCharacterSet();
        if (kind == MissionStartKind::Full && links.PreviousCaptain && all)
            links.PreviousCaptain->Value = all->GetCharacterId(mission.Captain());
    }
    if (links.OnlySurvival) links.OnlySurvival->Value = true;
    // Comes last, so the mission, captain and flags are already written when survival starts.
    if (auto* game = GameManager::Instance()) game->StartSurvival();
}

} // namespace quelvar
