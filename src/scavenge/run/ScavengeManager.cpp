/*
 * Drives a scavenge run as a chain of routines. Waking starts the load, which ends by playing the
 * intro; StartGameplay then begins the flow that awaits exploration, hunt and outro in turn. A
 * stage sets _state before it sends its event, so listeners already see the new stage. The outro
 * decides _won, and ShowSummary later uses it to choose between survival and the summary screen,
 * after trying to save. Scene links may be empty, so they are tested before use.
 */
#include "scavenge/run/ScavengeManager.h"

#include "core/flow/GameManager.h"
#include "core/flow/LoadingManager.h"
#include "core/flow/PauseGameState.h"
#include "core/save/SaveEvent.h"
#include "core/save/StorageDataManager.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/stats/GlobalStats.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/actor/ScavengePlayersManager.h"
#include "scavenge/generation/ShipGenerator.h"
#include "scavenge/items/RescurePodEntrance.h"
#include "scavenge/items/ScavangeItemsDatabase.h"
#include "scavenge/items/ScavengeAchievementsDatabase.h"
#include "scavenge/run/GlobalScavengeManagerEventsHub.h"
#include "scavenge/run/ScavengeClock.h"
#include "scavenge/run/ScavengeTimeline.h"
#include "scavenge/tutorial/RunPanels.h"
#include "scavenge/tutorial/ScavengeTutorialDriver.h"
#include "station/cursor/HandCursor.h"
#include "survival/crew/CharacterList.h"

#include <algorithm>
#include <cmath>

namespace quelvar {

using platform::Log;

namespace {

// Whole seconds, truncated toward zero: 12.9 s of exploration ticks 12 times.
int WholeSeconds(float seconds) {
    return static_cast<int>(std::trunc(seconds));
}

// Without a pause menu the scene has no pause action to steer.
void SetPauseMenuState(PauseGameState::EGameState state) {
    if (auto* pauseMenu = PauseGameState::Instance()) pauseMenu->SetCurrentGameState(state);
}

} // namespace

void ScavengeManager::CustomAwake() {
    SetPauseMenuState(PauseGameState::EGameState::Menu);
    // The hub is joined before StartedLoading goes out, so that it can relay that first event too.
    if (auto* hub = GlobalScavengeManagerEventsHub::I()) hub->Subscribe(*this);
    _state = ScavengeState::Loading;
    SendEvent(ScavengeManagerEvents::StartedLoading);
    StartRoutine(Load());
}

void ScavengeManager::CustomTeardown() {
    _pod.Reset();
    _tutorialDriver.Reset();
}

// Without the variable the run counts as an ordinary one. The value is read afresh at each call.
bool ScavengeManager::IsTutorial() const {
    return _links.IsTutorial && _links.IsTutorial->Value;
}

ScavengeClock* ScavengeManager::Clock() const {
    return _links.Clock.Get();
}

// Zero without a clock, which also keeps CanActiveJump false.
int ScavengeManager::CurrentTime() const {
    const auto* clock = _links.Clock.Get();
    return clock ? clock->CurrentTime() : 0;
}

// The ship must exist before the avatar: the pod, the tutorial driver and the spawn point all come
// from the generator. A failed step goes through Fail and leaves at once, so FinishedLoading is
// sent only for a run that can be played.
platform::Routine ScavengeManager::Load() {
    // A station's hand cursor outlives its scene: the hunt draws no cursor picture.
    if (auto* cursor = platform::FindFirst<HandCursor>()) {
        cursor->SetMouseCursorVisible(false);
        cursor->RefreshCaptainCursor();
    }
    platform::AudioSystem::Main().LoadBank("SFX_Scavenge");
    auto* generator = _links.Generator.Get();
    auto* players = _links.PlayersManager.Get();
    if (!generator || !players) {
        Fail("the scene has no ship generator or no players manager");
        co_return;
    }
    try {
        // The generation routine runs on the generator, and an exception from it surfaces at this
        // await, where it becomes a failed load.
        if (IsTutorial())
            co_await generator->StartRoutine(generator->GenerateTutorialShip());
        else
            co_await generator->StartRoutine(generator->GenerateShip());
    } catch (...) {
        Fail("the ship could not be generated: " + platform::MessageOf(std::current_exception()));
        co_return;
    }
    // In an ordinary run the items stay disabled until Exploration enables them; the tutorial
    // branch there returns before that step.
    generator->DisableItems();
    _pod = generator->GetRescurePodEntrance();
    // The tutorial's start point, else the left module's.
    _tutorialDriver = IsTutorial() ? generator->GetTutorialDriver() : nullptr;
    auto* spawn = generator->SpawnPoint();
    if (auto* driver = _tutorialDriver.Get()) {
        driver->InitTutorial(*this);
        if (driver->SpawnPoint) spawn = driver->SpawnPoint.Get();
    }
    // Given before Init, which places the run's avatar. Without a spawn point Init is still tried.
    if (spawn) players->SetFirstSpawnPoint(*spawn);
    if (!players->Init(*this)) {
        Fail("the run cannot start without an avatar");
        co_return;
    }
    co_await platform::WaitForSeconds(LOADED_DELAY_SECONDS);
    // Set before the event, so that Loaded() is already true for its listeners.
    _loaded = true;
    SendEvent(ScavengeManagerEvents::FinishedLoading);
    // This await ends a frame after the intro timeline starts, not when the timeline ends.
    co_await StartRoutine(Intro());
}

// Records the failure and starts the way back to the menu, but does not stop the caller, which
// must return by itself.
void ScavengeManager::Fail(const std::string& reason) {
    Log::Error("The scavenge run failed to load: {0}", reason);
    _failed = true;
    StartRoutine(BackToMenu());
}

platform::Routine ScavengeManager::BackToMenu() {
    // A request during the transition would be dropped: wait for its end.
    platform::WaitUntil transitionOver([] {
        auto* game = GameManager::Instance();
        auto* loading = game ? game->LoadingManager() : nullptr;
        // A missing game or loading manager counts as no transition, so the wait cannot hang on
        // it.
        return !loading || !loading->CurrentlyLoading();
    });
    co_await transitionOver;
    if (auto* game = GameManager::Instance()) {
        // Without a generator the list holds just the scene this object belongs to.
        auto* generator = _links.Generator.Get();
        game->LoadMenu(generator ? generator->GetScavangeScenes()
                                 : GameManager::SceneList{&Object().OwningScene()});
    }
}

// Starts the timeline without awaiting it. Gameplay begins later, when StartGameplay is called as
// a timeline action.
platform::Routine ScavengeManager::Intro() {
    _state = ScavengeState::Intro;
    SendEvent(ScavengeManagerEvents::StartedIntro);
    if (auto* intro = _links.IntroTimeline.Get()) intro->Play(this);
    co_await platform::NextFrame();
}

void ScavengeManager::StartGameplay() {
    StartRoutine(GameplayFlow());
}

void ScavengeManager::PauseGameplay() {
    if (auto* players = _links.PlayersManager.Get()) players->PauseGameplay();
}

// Runs the stages strictly one after another, each started as a routine of its own and awaited.
platform::Routine ScavengeManager::GameplayFlow() {
    auto* players = _links.PlayersManager.Get();
    // The players manager may turn the base time into another; without one the base time is used
    // unchanged.
    const float explorationTime =
        players ? players->GetExplorationTime(_settings.BaseExplorationTime) : _settings.BaseExplorationTime;
    if (players) players->StartTheHunt();
    SetPauseMenuState(PauseGameState::EGameState::GamePlay);
    co_await StartRoutine(Exploration(explorationTime));
    // The handle is kept in a member so that SkipToOutro can stop the hunt from outside this flow.
    _theHunt = StartRoutine(TheHunt(_settings.ScavengeTime));
    // A skip stops the hunt, and this flow with it: the skip runs the outro.
    co_await _theHunt;
    co_await StartRoutine(Outro());
}

platform::Routine ScavengeManager::Exploration(float seconds) {
    _state = ScavengeState::Exploration;
    SendEvent(ScavengeManagerEvents::StartedExploration);
    if (auto* players = _links.PlayersManager.Get()) players->UnpauseGameplay();
    if (auto* driver = _tutorialDriver.Get()) {
        // The tutorial's tasks take the exploration's place; the clock waits for the hunt.
        _state = ScavengeState::Tutorial;
        SetPodEvent(RescurePodEntranceEvents::TheHuntStarted);
        co_await StartRoutine(driver->TutorialExploration());
        co_return;
    }
    if (auto* generator = _links.Generator.Get()) generator->EnableItems();
    // The start is negative so that the hand arrives at zero as the hunt begins. With 10 seconds
    // it starts at -10 * -6 = 60 degrees, and ten ticks of -6 bring it to 0. Under one second the
    // count is 0 and no tick is sent. Without a clock the exploration ends at once.
    const int whole = WholeSeconds(seconds);
    if (auto* clock = _links.Clock.Get()) co_await clock->StartCount(-whole, whole, false);
}

platform::Routine ScavengeManager::TheHunt(float seconds) {
    _state = ScavengeState::Hunt;
    SendEvent(ScavengeManagerEvents::StartedvHunt);
    SetPodEvent(RescurePodEntranceEvents::TheHuntStarted);
    const auto* generator = _links.Generator.Get();
    // A generator that is already unloading keeps the music and the alarm from starting in a scene
    // about to go.
    if (!generator || !generator->IsUnloading()) {
        for (const auto* path : {&_settings.MusicSoundPath, &_settings.AlarmSoundPath})
            if (!path->empty()) platform::AudioSystem::Main().PlayOneShot(*path);
    }
    // Starting at 0, a hunt of 60 seconds turns the hand by 60 * -6 = -360 degrees, one full
    // round, and fills the red indicator to 60/60.
    if (auto* clock = _links.Clock.Get()) co_await clock->StartCount(0, WholeSeconds(seconds), true);
    // A skipped hunt never gets here, which is why SkipToOutro sends TimeOut itself.
    SetPodEvent(RescurePodEntranceEvents::TimeOut);
    co_await platform::NextFrame();
}

// Settles the run by where the avatar stands at time-out: near the pod is a win, elsewhere a loss
// or, with a tutorial driver, another attempt. It starts the closing timeline but does not wait
// for it.
platform::Routine ScavengeManager::Outro() {
    StopBus(SFX_BUS);
    // Hidden for the outro; TutorialRestart shows them again.
    for (auto* hidden : {_links.TouchController.Get(), _links.PauseButton.Get()})
        if (hidden) hidden->SetActive(false);
    _state = ScavengeState::Outro;
    SendEvent(ScavengeManagerEvents::StartedOutro);
    auto* players = _links.PlayersManager.Get();
    if (players && players->IsNearRescuePod()) {
        players->StopMovement();
        // Set before the event, so that GameWon() already answers correctly for its listeners.
        _won = true;
        if (auto* pod = _pod.Get()) players->Jump(GetPosition(*pod));
        SendEvent(ScavengeManagerEvents::StartedOutroWon);
        AddStats(true);
        if (auto* outro = _links.WinOutroTimeline.Get()) outro->Play(this);
    } else if (_tutorialDriver) {
        // A tutorial hunt is never lost: the picked items go back and the hunt starts over.
        co_await StartRoutine(TutorialRestart());
    } else {
        _won = false;
        SendEvent(ScavengeManagerEvents::StartedOutroLost);
        AddStats(false);
        // Not awaited: the losing timeline starts at once while the avatar can still move for
        // LostStopMovementDelay.
        StartRoutine(DelayedStopMovement());
        if (auto* outro = _links.LoseOutroTimeline.Get()) outro->Play(this);
    }
    co_await platform::NextFrame();
}

// Resets the scene for another hunt and ends in Outro again, so each missed attempt nests one
// level deeper until the player reaches the pod.
platform::Routine ScavengeManager::TutorialRestart() {
    _state = ScavengeState::Tutorial;
    if (auto* alert = _links.AlertPanel.Get()) alert->Stop();
    if (auto* clock = _links.Clock.Get()) clock->Hide();
    SetPodEvent(RescurePodEntranceEvents::TheHuntStarted);
    SendEvent(ScavengeManagerEvents::TutorialRestart);
    // Awaited, so the new countdown cannot start while the driver is still handling the failure.
    if (auto* driver = _tutorialDriver.Get()) co_await StartRoutine(driver->TutorialFailedExploration());
    // Replaces the finished hunt's handle, so a skip during this attempt stops the right routine.
    _theHunt = StartRoutine(TheHunt(_settings.ScavengeTime));
    for (auto* shown : {_links.TouchController.Get(), _links.PauseButton.Get()})
        if (shown) shown->SetActive(true);
    co_await _theHunt;
    co_await StartRoutine(Outro());
}

platform::Routine ScavengeManager::DelayedStopMovement() {
    co_await platform::WaitForSeconds(_settings.LostStopMovementDelay);
    if (auto* players = _links.PlayersManager.Get()) players->StopMovement();
}

// True in the closing seconds of the hunt only. With a limit of 5, the values 5 down to 1 pass,
// while 6 and 0 do not. As the first tick comes at once, a 60-second hunt shows 5 after about 54
// seconds and 0 after about 59.
bool ScavengeManager::CanActiveJump() const {
    const int left = CurrentTime();
    return _state == ScavengeState::Hunt && left > 0 && left <= _settings.AllowJumpSecondsLeft;
}

// Ends the hunt early and does what its end would have done. The hunt is stopped first, so that it
// cannot reach its own time-out and lead to a second outro. The state is not checked here;
// CanActiveJump is the test for callers.
void ScavengeManager::SkipToOutro() {
    StopRoutine(_theHunt);
    SetPodEvent(RescurePodEntranceEvents::TimeOut);
    StopBus(MASTER_BUS);
    StartRoutine(Outro());
}

void ScavengeManager::AddStats(bool isSuccessful) {
    const auto* achievements = _links.Achievements;
    // Checked before the tutorial return, so a won tutorial counts for this achievement although
    // it adds no statistics.
    if (isSuccessful && achievements) achievements->CheckDontPanic();
    if (IsTutorial()) return;
    ScavengeEntry entry;
    entry.IsSuccessful = isSuccessful;
    // Stays 0 when there is no database or no crew list.
    int crew = 0;
    if (isSuccessful) {
        const auto* generator = _links.Generator.Get();
        const auto* database = generator ? generator->Settings().ItemsDatabase : nullptr;
        std::vector<std::string> ids;
        if (database) {
            const auto* crewList = database->CrewList();
            crew = crewList ? crewList->GetCharacterCount() : 0;
            // The call also fills ids, which move into the entry below.
            entry.TotalItems = database->TotalItemsGathered(ids);
            entry.TotalSoups = database->TotalSoupsGathered();
        }
        // Never below 1: a crew of 2 gives 3, and a crew of 4 or 5 gives 1.
        entry.LeftForDead = std::max(5 - crew, 1);
        entry.ItemsIds = std::move(ids);
    }
    auto* stats = _links.Stats.Get();
    // Added before the checks below, which read the lifetime totals. A lost run is recorded too,
    // with only its result set.
    if (stats) stats->AddScavengeStats(entry);
    if (!isSuccessful || !achievements) return;
    // The lifetime values already hold this run.
    achievements->CheckHandsFull(stats ? stats->GetGlobalData(GlobalStats::SCAVENGED_ITEMS_IDS) : 0);
    achievements->CheckSoupOdyssey(stats ? stats->GetGlobalData(GlobalStats::SCAVENGED_SOUPS) : 0);
    achievements->CheckAllSeatsTaken(crew);
}

bool ScavengeManager::Save(SaveEvent* saveEvent, std::function<void()> success,
                           std::function<void()> failure) {
    auto* store = StorageDataManager::TheInstance();
    // A store that is not ready calls neither callback: count it as a failed save.
    if (!store || !store->Initialized() || !saveEvent) {
        Log::Error("The scavenge run could not save {0}: the save store is not ready",
                   saveEvent ? saveEvent->DataTag() : std::string("(no save event)"));
        return false;
    }
    // Tells whether the store called back during this call, by success or by failure. A false
    // result leaves the next step to the caller.
    bool called = false;
    store->Save(
        saveEvent->DataTag(), saveEvent->DataTag(),
        [&called, success] {
            called = true;
            success();
        },
        [&called, failure] {
            called = true;
            failure();
        },
        false, false);
    return called;
}

void ScavengeManager::ShowSummary() {
    Log::Info("before save");
    // Set before the progress save begins, and only for a won tutorial.
    if (IsTutorial() && _won && _links.TutorialCompleted) _links.TutorialCompleted->Value = true;
    const platform::Weak<ScavengeManager> self(this);
    // The result means that a callback ran, not that the save succeeded. A good progress save
    // leads on to the statistics save; a failed one skips it, leaves IsContinueAvailable as it was
    // and goes straight to the summary.
    const bool saved = Save(
        _links.GameProgressSaveEvent,
        [this, self] {
            // The weak handle is tested before any member is touched, so a callback does nothing
            // once the manager is gone.
            if (!self) return;
            if (_links.IsContinueAvailable) _links.IsContinueAvailable->Value = _won;
            SaveStatsThenLeave();
        },
        [this, self] {
            if (self) ShowSummaryAfterSave();
        });
    // No callback ran, so the summary has to be reached from here or the run would stop at this
    // point.
    if (!saved) ShowSummaryAfterSave();
}

void ScavengeManager::SaveStatsThenLeave() {
    const platform::Weak<ScavengeManager> self(this);
    // One callback serves both outcomes: a failed statistics save does not hold the player back.
    const auto after = [this, self] {
        if (self) ShowSummaryAfterSave();
    };
    if (!Save(_links.StatsSaveEvent, after, after)) ShowSummaryAfterSave();
}

// The common end of every save path. A won run hands its scenes over to survival, while a lost one
// stays and shows the summary screen.
void ScavengeManager::ShowSummaryAfterSave() {
    Log::Info("after save");
    _state = ScavengeState::Summary;
    SetPauseMenuState(PauseGameState::EGameState::Menu);
    if (_won) {
        SendEvent(ScavengeManagerEvents::Won);
        auto* generator = _links.Generator.Get();
        if (auto* game = GameManager::Instance())
            game->StartSurvival(generator ? generator->GetScavangeScenes()
                                          : GameManager::SceneList{&Object().OwningScene()});
    } else {
        SendEvent(ScavengeManagerEvents::Lost);
        if (auto* summary = _links.SummaryScreen.Get()) summary->SetActive(true);
    }
}

// Does nothing until Load has found the pod, or once the pod is gone.
void ScavengeManager::SetPodEvent(RescurePodEntranceEvents event) {
    if (auto* pod = _pod.Get()) pod->SendEvent(event);
}

void ScavengeManager::StopBus(const char* bus) {
    // Fading out lets the sounds die away instead of cutting them off.
    platform::AudioSystem::Main().GetBus(bus).StopAllEvents(platform::StopMode::AllowFadeOut);
}

} // namespace quelvar
