/*
 * Decides when the run ends, records the result and brings in the end-of-game scene. A nightly
 * callback or a direct EndGame call leads to MarkEnding, which writes the shared end-game data and
 * the day title but loads nothing. LoadEndGameScene is a separate later step: it reads the
 * recorded result, blocks clicks and starts the routine that swaps the view. The ending must
 * therefore be marked before the scene is loaded, or the run counts as not won.
 */
#include "outcomes/endgame/EndGameManager.h"

#include "core/flow/GameManager.h"
#include "core/flow/LoadingManager.h"
#include "core/flow/LoadingObscurerController.h"
#include "core/flow/PauseGameState.h"
#include "core/flow/RaycastCatcher.h"
#include "graph/events/ExpeditionManagerService.h"
#include "graph/functions/NodeFunction.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/endgame/EndGameData.h"
#include "outcomes/stats/GlobalStats.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/daycycle/EndOfDayManager.h"
#include "survival/daycycle/MusicManager.h"
#include "survival/pipeline/EndOfDayListenerList.h"

namespace quelvar {

using platform::Log;

namespace {

// Registering and unregistering both build the callback here, so that the two name the same method
// on the same object.
EndOfDayListenerList::OnEndOfDay CheckCallback(EndGameManager& manager) {
    return EndOfDayListenerList::OnEndOfDay::Bind<&EndGameManager::OnEndDayVisual>(manager);
}

RaycastCatcher* ClickCatcher() {
    auto* game = GameManager::Instance();
    return game ? game->RaycastCatcher() : nullptr;
}

// Each link of the chain may be missing; callers then skip the fade.
LoadingObscurerController* Obscurer() {
    auto* game = GameManager::Instance();
    auto* loading = game ? game->LoadingManager() : nullptr;
    return loading ? loading->ObscurerController() : nullptr;
}

} // namespace

EndGameManager* EndGameManager::Get() {
    auto* manager = GetInstance(false);
    if (!manager) Log::Error("No EndGameManager in scene!");
    return manager;
}

// The first instance claims the singleton. A later one destroys its own object and returns before
// registering, so the nightly check is not run twice.
void EndGameManager::CustomAwake() {
    if (!Instance()) ForceSingletonInstance();
    if (Instance() != this) {
        Log::Warning("Duplicate instance of EndFameManager detected! Removing {0}", Object().Name());
        platform::Destroy(Object());
        return;
    }
    if (_settings.EndOfDay)
        _settings.EndOfDay->RegisterOnEndOfDay(CheckCallback(*this), EndOfDayListenerList::GOAL_SYSTEM_LAYER,
                                               END_DAY_ORDER, "EndGameManager");
    // Stays false on a duplicate, which tells its teardown that there is no callback to remove.
    _registered = true;
}

void EndGameManager::CustomTeardown() {
    if (_registered && _settings.EndOfDay)
        _settings.EndOfDay->UnregisterOnEndOfDay(CheckCallback(*this),
                                                 EndOfDayListenerList::GOAL_SYSTEM_LAYER);
    _registered = false;
    // A duplicate must not run the singleton's teardown, since the instance belongs to another
    // object.
    if (Instance() == this) TZBehaviourSingleton::CustomTeardown();
}

// The captain check and the authored function exclude each other: while the captain check is on,
// every path through it returns, so the function is reached only when that check is off.
void EndGameManager::OnEndDayVisual() {
    if (_checkCaptainStatusForEndgameCondition) {
        const auto* captain = _settings.Crew ? _settings.Crew->GetCaptain() : nullptr;
        if (!captain) {
            Log::Warning("EndGameManager: the crew list has no captain to check");
            return;
        }
        if (!captain->RuntimeData().HasEndGameStatus()) return;
        const bool onPlanet = _settings.IsOnPlanet && _settings.IsOnPlanet();
        // The statistic counts deaths away from a planet; the ending is marked as lost in either
        // place.
        if (!onPlanet) {
            if (auto* stats = StatsManager::Instance()) stats->AddGlobalData(GlobalStats::DEAD_IN_SPACE, 1);
        }
        MarkEnding(false);
        return;
    }
    if (!_settings.CheckCustomFunctionForEndgameCondition) return;
    if (!_settings.FunctionCheckingEndgameCondition) {
        Log::Error("EndGameManager: the custom end-of-game check is on but names no function");
        return;
    }
    _settings.FunctionCheckingEndgameCondition->Execute(nullptr);
}

// Both results are recorded, but only a win also forces a running expedition to end.
void EndGameManager::EndGame(bool won) {
    MarkEnding(won);
    if (!won) return;
    if (auto* expeditions = ExpeditionManagerService::Find()) expeditions->ForceEndExpedition();
}

// Without the data asset neither the flags nor the day title change. The title is optional: no day
// cycle or no title variable still leaves the ending marked.
void EndGameManager::MarkEnding(bool won) {
    if (!_settings.Data) {
        Log::Error("EndGameManager has no end-game data; the run cannot end");
        return;
    }
    auto& data = _settings.Data->RuntimeData();
    data.ShouldEndGame = true;
    data.IsGameWon = won;
    const auto* dayCycle = EndOfDayManager::Instance();
    if (auto* title = dayCycle ? dayCycle->Settings().DayTitleVariable : nullptr)
        title->Value = _settings.TheEndDayTitle;
}

// A won run adds one to the total on each call, so this must be called once per ending. With no
// data the rating flag and the total stay as they are.
void EndGameManager::LoadEndGameScene() {
    const auto* data = _settings.Data;
    if (_settings.ShouldCheckAskForRatingConditions && data)
        _settings.ShouldCheckAskForRatingConditions->Value = data->IsGameWon();
    if (_settings.TotalWonSurvivalsCount && data && data->IsGameWon())
        _settings.TotalWonSurvivalsCount->Value += 1;
    // Clicks stay blocked from here until the last step of the routine, so the player cannot act
    // on the old scene during the change.
    if (auto* catcher = ClickCatcher()) catcher->SetCatchingRaycasts(true, {});
    if (auto* pause = PauseGameState::Instance())
        pause->SetCurrentGameState(PauseGameState::EGameState::Menu);
    StartRoutine(LoadEndGameSceneRoutine());
}

// The steps wait for one another: the screen is covered before the music stops and the scene
// loads, so the change happens out of sight. Additive loading leaves the survival scene in place.
platform::Routine EndGameManager::LoadEndGameSceneRoutine() {
    if (auto* obscurer = Obscurer()) co_await obscurer->StartRoutine(obscurer->ShowObscurer());
    if (auto* music = _settings.MusicManager.Get()) co_await music->StartRoutine(music->StopMusic());
    co_await platform::Engine::Current().Scenes().LoadScene(_settings.EndOfGameSceneName,
                                                            platform::LoadSceneMode::Additive);
    // Gives the new scene half a second behind the cover before it is revealed.
    co_await platform::WaitForSeconds(SCENE_SETTLE_TIME);
    // The obscurer is looked up afresh rather than kept in a pointer across the waits above.
    if (auto* obscurer = Obscurer()) co_await obscurer->StartRoutine(obscurer->HideObscurer());
    if (auto* catcher = ClickCatcher()) catcher->SetCatchingRaycasts(false, {});
}

} // namespace quelvar
