#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace quelvar {

class Character;
class CharacterList;
class ExitPromptPanel;
class GlobalBoolVariable;
class GlobalIntVariable;
class IconManager;
class LoadingObscurerController;
class Mission;
class MissionManagerData;
class OptionsManager;
class SaveEvent;
class Scheduler;
class SurvivalData;
struct LoadOutcome;

// The main menu's controller: it prepares the shared run model whenever the
// menu is entered and starts runs. Every start expects one character flagged
// captain (the captain pickers set one).
class MenuManager : public platform::Component {
public:
    // The shared assets the menu works on; each may be missing.
    struct Links {
        GlobalBoolVariable* itsTutorial = nullptr;
        GlobalBoolVariable* tutorialCompleted = nullptr;
        GlobalBoolVariable* continueAvailable = nullptr;
        GlobalBoolVariable* onlySurvival = nullptr;
        GlobalBoolVariable* fromStartup = nullptr;
        GlobalBoolVariable* menuFirstTime = nullptr;
        GlobalIntVariable* PreviousCaptain = nullptr;
        SaveEvent* gameSaveEvent = nullptr;
        CharacterList* characterList = nullptr;
        // What a continued run needs read whole before it may start.
        SurvivalData* survivalData = nullptr;
        Scheduler* scheduler = nullptr;
        MissionManagerData* missionData = nullptr;
        Mission* survivalMission = nullptr;
        float exitButtonDelay = 0;
        std::string mainMenuTheme = "event:/Menu/MainTheme";
        std::string MASTER_BUS = "bus:/Master";
        std::string discordUrl;
    };

    explicit MenuManager(Links links) : _links(std::move(links)) {}

    // The scene's parts, set by its builder.
    platform::Weak<IconManager> continueIconManager;
    platform::Weak<IconManager> exitButtonIconManager;
    platform::Weak<OptionsManager> optionsManager;
    platform::Weak<ExitPromptPanel> exitPromptPanel;
    std::vector<platform::Weak<platform::SceneObject>> menuPanels;
    std::vector<platform::Weak<platform::SceneObject>> computerScreens;
    platform::UiEvent<> onComplete;
    platform::UiEvent<> startTutorial;
    platform::UiEvent<> normalMenu;

    void StartNewGame();
    void LoadTutorial();
    // Without a flagged captain: logged, and the menu stays.
    void StartSurvival();
    // Without the run's file: the continue flag is cleared, logged, and the menu stays.
    // A file that does not hold a playable run is kept aside, the player told,
    // and Continue turned off; nothing is saved.
    void ContinueGame();
    void SaveSettings();
    void SaveGlobalGameDataAfterComingBackFromSurvival();
    void ShowComputerScreen(int index);
    void ExitGame();
    void ClickedJoinOurDiscordButton();
    void PlayAudio(const std::string& eventPath);
    void StopMusic();
    void SetMouseCursorVisible(bool visible);
    void RefreshRaptainCursor();
    // The game manager's loading curtain; nothing without a game manager.
    void InstantlyHideObscurer();
    void InstantlyShowObscurer();
    void HideObscurer();
    bool IsAnyPanelActive() const;
    // A continue flag that no whole GlobalGameData gave must not hide a run that
    // is there: it then says whether the run's file exists.
    void RecoverContinueFlag();
    void ResetData();

protected:
    void Start() override;
    void Update() override;

private:
    platform::Routine EnableExitButtonAfterDelay();
    // The first character of the full set flagged captain, and its index there (-1 for none).
    Character* Captain() const;
    int CaptainIndex(const Character* captain) const;
    void SetPreviousCaptain(const Character* captain);
    void MakeSurvivalMissionCurrent();
    void StartContinuedRun();
    // Why the run just read cannot be played; none when it can.
    std::optional<std::string> WhyRunCannotContinue(const LoadOutcome& outcome) const;
    void RefuseContinue(const LoadOutcome& outcome, const std::string& fault);
    void TurnContinueOff();

    static LoadingObscurerController* Obscurer();

    Links _links;
};

} // namespace quelvar
