/*
 * Holds what a scavenge run needs: tuning values, links to scene objects and the progress that
 * other code asks about. Timelines push the run forward through the public actions, while the
 * private routines carry out its stages in order. Progress is read through the getters, and those
 * that return pointers can return null.
 */
#pragma once

#include "core/hubs/EventHubArgument.h"
#include "core/hubs/EventSource.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/loop/RoutineHandle.h"
#include "scavenge/items/RescurePodEntrance.h"

#include <string>

namespace quelvar {

class AlertPanel;
class CrewList;
class GlobalBoolVariable;
class ScavengeTutorialDriver;
class RescurePodEntrance;
class SaveEvent;
class ScavengeAchievementsDatabase;
class ScavengeClock;
class ScavengePlayersManager;
class ScavengeTimeline;
class ShipGenerator;
class StatsManager;
namespace platform {
class SceneObject;
}

// The first six values follow an ordinary run in order. Tutorial, though last by number, takes the
// exploration's place and also covers the restart after a missed pod.
enum class ScavengeState {
    Loading = 0,
    Intro = 1,
    Exploration = 2,
    Hunt = 3,
    Outro = 4,
    Summary = 5,
    Tutorial = 6
};

// Runs one scavenge run: the ship, the avatar, the intro, the exploration,
// the timed hunt and, at time-out, the won or lost outro with its saves.
class ScavengeManager
    : public EventSource<ScavengeManager, EventHubArgument<ScavengeManagerEvents>, ScavengeManagerEvents> {
public:
    // Times are in seconds.
    struct Settings {
        // Cut to whole seconds for the clock, so 59.9 gives 59 ticks.
        float ScavengeTime = 60;
        // A starting value: the players manager can change it before the exploration begins.
        float BaseExplorationTime = 10;
        // An empty path, here or for the alarm, means that sound is not played.
        std::string MusicSoundPath = "event:/Scavenge/SFX/ScavengeTheme";
        std::string AlarmSoundPath = "event:/Scavenge/SFX/BaseAlert";
        // The run itself does not use the three item delays; it only hands them out through
        // getters.
        float DropDelay = 0.5f;
        float PerWeightDelay = 0.2f;
        float PickUpDelay = 0.5f;
        // How long the avatar can still move after a lost hunt.
        float LostStopMovementDelay = 1.2f;
        // The limit is included: at 5, a jump is possible with exactly 5 seconds left.
        int AllowJumpSecondsLeft = 5;
    };
    // The scene objects and assets the run works with, set by the scene.
    struct Links {
        // This link and Generator are required: without either, the load fails. A run can go on
        // without the others.
        platform::Weak<ScavengePlayersManager> PlayersManager;
        platform::Weak<ShipGenerator> Generator;
        platform::Weak<ScavengeClock> Clock;
        platform::Weak<ScavengeTimeline> IntroTimeline;
        platform::Weak<ScavengeTimeline> WinOutroTimeline;
        platform::Weak<ScavengeTimeline> LoseOutroTimeline;
        platform::Weak<platform::SceneObject> SummaryScreen;
        platform::Weak<platform::SceneObject> TouchController;
        platform::Weak<platform::SceneObject> PauseButton;
        platform::Weak<StatsManager> Stats;
        // Without a save event that save is skipped and the run still reaches its summary.
        SaveEvent* GameProgressSaveEvent = nullptr;
        SaveEvent* StatsSaveEvent = nullptr;
        // Takes the run's result, won or lost, after a successful progress save.
        GlobalBoolVariable* IsContinueAvailable = nullptr;
        GlobalBoolVariable* IsTutorial = nullptr;
        GlobalBoolVariable* TutorialCompleted = nullptr;
        // The type is qualified because the member has the same name, which would otherwise hide
        // it. The same holds for CrewList and for several getters below.
        platform::Weak<quelvar::AlertPanel> AlertPanel;
        platform::Weak<quelvar::CrewList> CrewList;
        const ScavengeAchievementsDatabase* Achievements = nullptr;
    };

    static constexpr const char* MASTER_BUS = "bus:/Master";
    // Lies under the master bus, so stopping that one silences the effects as well.
    static constexpr const char* SFX_BUS = "bus:/Master/SFX";
    // The pause between a ready avatar and the FinishedLoading event.
    static constexpr double LOADED_DELAY_SECONDS = 1;

    ScavengeManager() = default;
    ScavengeManager(Settings settings, Links links)
        : _settings(std::move(settings)), _links(std::move(links)) {}

    const Settings& GetSettings() const { return _settings; }
    // Stays false when loading failed.
    bool Loaded() const { return _loaded; }
    // The ship or the avatar could not be made; the run goes back to the menu.
    bool Failed() const { return _failed; }
    quelvar::ScavengeState ScavengeState() const { return _state; }
    // Only stores the value: no event is sent and no routine is started or stopped.
    void SetScavengeState(quelvar::ScavengeState state) { _state = state; }
    // False until the outro has found the avatar near the pod.
    bool GameWon() const { return _won; }
    int CurrentTime() const;
    ScavengeClock* Clock() const;
    ScavengePlayersManager* PlayersManager() const { return _links.PlayersManager.Get(); }
    quelvar::CrewList* CrewList() const { return _links.CrewList.Get(); }
    bool IsTutorial() const;
    ScavengeTutorialDriver* TutorialDriver() const { return _tutorialDriver.Get(); }
    quelvar::RescurePodEntrance* RescurePodEntrance() const { return _pod.Get(); }
    // Replaces the pod found by Load; later pod events and the winning jump go to the new one.
    void SetRescurePodEntrance(quelvar::RescurePodEntrance* pod) { _pod = pod; }

    float GetPickUpDelay() const { return _settings.PickUpDelay; }
    float GetPerWeightDelay() const { return _settings.PerWeightDelay; }
    float GetDropDelay() const { return _settings.DropDelay; }

    // The timeline actions.
    void StartGameplay();
    void PauseGameplay();
    void UnpauseGameplay() {}
    void ShowSummary();

    bool CanActiveJump() const;
    void SkipToOutro();
    void AddStats(bool isSuccessful);

protected:
    void CustomAwake() override;
    void CustomTeardown() override;

private:
    platform::Routine Load();
    platform::Routine Intro();
    platform::Routine GameplayFlow();
    platform::Routine Exploration(float seconds);
    platform::Routine TheHunt(float seconds);
    platform::Routine Outro();
    platform::Routine TutorialRestart();
    platform::Routine DelayedStopMovement();
    platform::Routine BackToMenu();
    void Fail(const std::string& reason);
    void SaveStatsThenLeave();
    void ShowSummaryAfterSave();
    void SetPodEvent(RescurePodEntranceEvents event);
    void StopBus(const char* bus);
    // False, and the failure callback was never called, when no save ran.
    bool Save(SaveEvent* saveEvent, std::function<void()> success, std::function<void()> failure);

    Settings _settings;
    Links _links;
    // Empty until Load takes it from the generated ship.
    platform::Weak<quelvar::RescurePodEntrance> _pod;
    // Set only in a tutorial. Its presence, rather than the IsTutorial variable, selects the
    // tutorial branches of Exploration and Outro.
    platform::Weak<ScavengeTutorialDriver> _tutorialDriver;
    quelvar::ScavengeState _state = quelvar::ScavengeState::Loading;
    bool _loaded = false;
    bool _failed = false;
    bool _won = false;
    // The current hunt, replaced at each tutorial restart.
    platform::RoutineHandle _theHunt;
};

} // namespace quelvar
