/*
 * Runs the main menu and hands the player over to a new game, the tutorial, a survival-only run or
 * a saved one. Start settles the buttons, clears what the last run left and raises the menu's
 * events. Each way into a game stops the audio and sets the shared variables first, and calls
 * GameManager last. Continuing is the longest path: the save is loaded and judged, then either
 * cleared and loaded again by the transition, or set aside with a notice and the button turned
 * off.
 */
#include "frontend/menu/MenuManager.h"

#include "core/flow/GameManager.h"
#include "core/flow/LoadingManager.h"
#include "core/flow/LoadingObscurerController.h"
#include "core/save/SaveEvent.h"
#include "core/save/SaveNotices.h"
#include "core/save/StorageDataManager.h"
#include "frontend/menu/ExitPromptPanel.h"
#include "frontend/menu/IconManager.h"
#include "frontend/options/OptionsManager.h"
#include "frontend/settings/GameSettings.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/missions/MissionManagerData.h"
#include "platform/app/App.h"
#include "platform/audio/AudioSystem.h"
#include "platform/files/Files.h"
#include "platform/input/IInput.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/scene/SceneObject.h"
#include "station/cursor/HandCursor.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterSet.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/scheduler/Scheduler.h"

namespace quelvar {

using namespace platform;

namespace {

bool IsTrue(const GlobalBoolVariable* variable) {
    return variable && variable->Value;
}

} // namespace

void MenuManager::Start() {
    if (exitPromptPanel) exitPromptPanel->SetMenuManager(*this);
    if (IsTrue(_links.fromStartup)) {
        // Cleared at once, so a return to the menu later does not hold the exit button back again.
        _links.fromStartup->Value = false;
        if (exitButtonIconManager && exitButtonIconManager->Object().ActiveInHierarchy() &&
            IsTrue(_links.tutorialCompleted)) {
            exitButtonIconManager->SetInteractable(false);
            StartRoutine(EnableExitButtonAfterDelay());
        }
    }
    if (optionsManager) {
        optionsManager->InitializeAudioBus();
        optionsManager->SetVolumes();
    }
    // The button is only ever turned off here; a missing variable leaves it as it was.
    if (_links.continueAvailable && !_links.continueAvailable->Value && continueIconManager)
        continueIconManager->SetInteractable(false);
    // Done before the events, so that their listeners do not meet the flags or run data of an
    // earlier game.
    ResetData();
    // Raised while menuFirstTime still says whether this is the first visit.
    onComplete.Invoke();
    if (IsTrue(_links.tutorialCompleted)) {
        normalMenu.Invoke();
    } else {
        startTutorial.Invoke();
    }
    // The theme is played from here on later visits only. The first visit just clears the flag,
    // and without the variable neither happens.
    if (_links.menuFirstTime && !_links.menuFirstTime->Value) {
        PlayAudio(_links.mainMenuTheme);
    } else if (_links.menuFirstTime) {
        _links.menuFirstTime->Value = false;
    }
}

Routine MenuManager::EnableExitButtonAfterDelay() {
    // Counted from when the loading curtain has lifted: under it nobody sees the button or reaches it.
    co_await WaitUntil([] {
        const auto* game = GameManager::Instance();
        // A missing game or loading manager counts as finished loading, so the wait cannot hang on
        // it.
        const auto* loading = game ? game->LoadingManager() : nullptr;
        return !loading || !loading->CurrentlyLoading();
    });
    co_await WaitForSeconds(_links.exitButtonDelay);
    // Checked again because the button may have gone during the waits.
    if (exitButtonIconManager) exitButtonIconManager->SetInteractable(true);
}

void MenuManager::Update() {
    const auto* input = IInput::Current();
    // Escape is left alone while a menu panel is open, so the prompt does not appear over it.
    if (input && input->KeyPressed(Key::Escape) && !IsAnyPanelActive() && exitPromptPanel)
        exitPromptPanel->Show();
}

// Looks in the full character set, where the captain is flagged before being added to any crew.
Character* MenuManager::Captain() const {
    if (!_links.characterList || !_links.characterList->GetCharacterSet()) return nullptr;
    return _links.characterList->GetCharacterSet()->GetCaptain();
}

// Gives -1 for no captain. Any other argument must come from Captain(), which has already proved
// that the list and its set exist.
int MenuManager::CaptainIndex(const Character* captain) const {
    if (!captain) return -1;
    return _links.characterList->GetCharacterSet()->GetCharacterId(captain);
}

void MenuManager::SetPreviousCaptain(const Character* captain) {
    if (_links.PreviousCaptain) _links.PreviousCaptain->Value = CaptainIndex(captain);
}

void MenuManager::MakeSurvivalMissionCurrent() {
    if (_links.missionData) _links.missionData->SetCurrentMission(_links.survivalMission);
}

void MenuManager::StartNewGame() {
    StopMusic();
    MakeSurvivalMissionCurrent();
    // Recorded before the game starts, so the index names the captain this run begins with, or -1.
    SetPreviousCaptain(Captain());
    if (auto* game = GameManager::Instance()) game->StartScavenge();
}

void MenuManager::LoadTutorial() {
    StopMusic();
    // Stays set for the run; ResetData clears it when the menu next starts.
    if (_links.itsTutorial) _links.itsTutorial->Value = true;
    SetPreviousCaptain(Captain());
    MakeSurvivalMissionCurrent();
    if (auto* game = GameManager::Instance()) game->StartScavenge();
}

void MenuManager::StartSurvival() {
    // Checked before anything is changed, so a refused start leaves the music and the variables as
    // they were.
    auto* captain = Captain();
    // A run without a captain cannot be played: its crew would be empty.
    if (!captain) {
        Log::Error("Cannot start a survival-only run: no character is flagged captain");
        return;
    }
    StopMusic();
    if (_links.onlySurvival) _links.onlySurvival->Value = true;
    // This mode skips the scavenge, so the captain is put in the crew by hand. The list is not
    // null here, since Captain() found someone through it.
    _links.characterList->AddCharToList(captain);
    SetPreviousCaptain(captain);
    MakeSurvivalMissionCurrent();
    if (auto* game = GameManager::Instance()) game->StartSurvival();
}

void MenuManager::ContinueGame() {
    auto* store = StorageDataManager::TheInstance();
    if (!store || !_links.gameSaveEvent) {
        Log::Error("Cannot continue the run: {0}",
                   store ? "the menu has no run save event" : "there is no save store");
        return;
    }
    // The answer may come after the menu is destroyed, hence the weak handle; the file name is
    // copied into the callback for the same reason.
    const Weak<MenuManager> self(this);
    const std::string file = _links.gameSaveEvent->DataTag();
    store->LoadChecked(file, [self, file](const LoadOutcome& outcome) {
        if (!self) return;
        if (!outcome.Found) {
            // Starting the survival scene from no save would play a run that never was.
            Log::Error("Cannot continue the run: there is no file {0}", file);
            self->TurnContinueOff();
            return;
        }
        if (const auto fault = self->WhyRunCannotContinue(outcome)) {
            self->RefuseContinue(outcome, *fault);
            return;
        }
        // The transition reads the file again: its members must not read it on top of this read.
        self->_links.gameSaveEvent->ResetGame();
        self->StartContinuedRun();
    });
}

// Gives the first reason found, or nothing when the run can go on. The caller must have made sure
// that the save event is set and the file was found.
std::optional<std::string> MenuManager::WhyRunCannotContinue(const LoadOutcome& outcome) const {
    if (outcome.Unusable) return outcome.Fault;
    const auto& event = *_links.gameSaveEvent;
    // A member the menu has no link to is not held against the save. Otherwise the load's own
    // fault is preferred: with none given, an unread scheduler yields "the calendar is missing".
    const auto unread = [&](const auto* member, const char* what) -> std::optional<std::string> {
        if (!member || event.RecordReadWhole(member->ID())) return std::nullopt;
        return outcome.Fault.empty() ? std::string(what) + " is missing" : outcome.Fault;
    };
    if (auto fault = unread(_links.survivalData, "the day")) return fault;
    if (auto fault = unread(_links.characterList, "the crew")) return fault;
    if (auto fault = unread(_links.scheduler, "the calendar")) return fault;
    // Comes last, because an empty crew means something only once the crew's record is known to
    // have been read whole.
    if (_links.characterList && _links.characterList->GetLiveCharacters().empty())
        return "the crew has no one alive";
    return std::nullopt;
}

void MenuManager::RefuseContinue(const LoadOutcome& outcome, const std::string& fault) {
    // The file is set aside first, so that the log line and the notice can both say where it was
    // kept. No store or a failed move leaves the path empty, and the text then says it could not
    // be kept.
    auto* store = StorageDataManager::TheInstance();
    const auto backup = store ? store->SetAside(_links.gameSaveEvent->DataTag()) : std::nullopt;
    const std::string kept = backup ? backup->string() : std::string();
    const auto text =
        Log::Format("Cannot continue the run from {0}: {1}; {2}", outcome.Path.string(), fault,
                    kept.empty() ? std::string("the file could not be kept aside") : "kept as " + kept);
    // An unusable file has been named in an error by the store already.
    if (outcome.Unusable)
        Log::Warning(text);
    else
        Log::Error(text);
    SaveNotices::Post({outcome.Path.string(), fault, kept});
    // What the file gave the run's members must not reach a later game.
    _links.gameSaveEvent->ResetGame();
    TurnContinueOff();
}

// Changes both the variable and the button: Start reads the variable on the next visit, while the
// button on screen needs telling now.
void MenuManager::TurnContinueOff() {
    if (_links.continueAvailable) _links.continueAvailable->Value = false;
    if (continueIconManager) continueIconManager->SetInteractable(false);
}

void MenuManager::RecoverContinueFlag() {
    auto* store = StorageDataManager::TheInstance();
    if (!store || !_links.continueAvailable || !_links.gameSaveEvent) return;
    const auto* stats = store->FindSaveEvent(StorageDataManager::STATS_FILENAME);
    // A flag that was read whole from the stats file is trusted over the check below.
    if (stats && stats->RecordReadWhole(_links.continueAvailable->ID())) return;
    // Asks only whether the run's file exists; whether it can be played is settled by
    // ContinueGame. The button is not touched, so this must run before Start to have an effect on
    // it.
    _links.continueAvailable->Value = platform::files::Exists(store->PathOf(_links.gameSaveEvent->DataTag()));
}

// Expects the save event to be set, as ContinueGame has checked. Needs are reset before the
// transition starts, so that they do not wipe what it reads from the file.
void MenuManager::StartContinuedRun() {
    StopMusic();
    if (_links.characterList) {
        for (auto* character : _links.characterList->AllCharacters())
            character->ResetNeeds();
    }
    if (auto* game = GameManager::Instance()) game->StartSurvival(_links.gameSaveEvent->DataTag());
}

void MenuManager::SaveSettings() {
    SaveSettingsFile("done");
}

void MenuManager::SaveGlobalGameDataAfterComingBackFromSurvival() {
    // Skips the first visit, as long as this runs before Start clears the flag; a listener of
    // onComplete still does.
    if (!_links.menuFirstTime || _links.menuFirstTime->Value) return;
    auto* store = StorageDataManager::TheInstance();
    if (!store) return;
    store->Save(
        StorageDataManager::STATS_FILENAME, [] { Log::Info("done saving global game data"); }, nullptr, true,
        false);
}

void MenuManager::ShowComputerScreen(int index) {
    // An index outside the list, such as -1, hides every screen.
    for (size_t i = 0; i < computerScreens.size(); ++i)
        if (computerScreens[i]) computerScreens[i]->SetActive(static_cast<int>(i) == index);
}

void MenuManager::ExitGame() {
    App::Quit();
}

void MenuManager::ClickedJoinOurDiscordButton() {
    Log::Info("Clicked join our discord button");
    App::OpenUrl(_links.discordUrl);
}

void MenuManager::PlayAudio(const std::string& eventPath) {
    if (!eventPath.empty()) AudioSystem::Main().PlayOneShot(eventPath, Vector3{});
}

void MenuManager::StopMusic() {
    // Stops everything on the master bus, not the music alone, and lets it fade out.
    AudioSystem::Main().GetBus(_links.MASTER_BUS).StopAllEvents(StopMode::AllowFadeOut);
}

void MenuManager::SetMouseCursorVisible(bool visible) {
    if (auto* cursor = HandCursor::Instance()) cursor->SetMouseCursorVisible(visible);
}

void MenuManager::RefreshRaptainCursor() {
    if (auto* cursor = HandCursor::Instance()) cursor->RefreshCaptainCursor();
}

LoadingObscurerController* MenuManager::Obscurer() {
    auto* game = GameManager::Instance();
    // Gives null if any link in the chain is absent, which turns the three callers below into
    // no-ops.
    return game && game->LoadingManager() ? game->LoadingManager()->ObscurerController() : nullptr;
}

void MenuManager::InstantlyHideObscurer() {
    if (auto* obscurer = Obscurer()) obscurer->InstantlyHideObscurer();
}

void MenuManager::InstantlyShowObscurer() {
    if (auto* obscurer = Obscurer()) obscurer->InstantlyShowObscurer();
}

void MenuManager::HideObscurer() {
    // Unlike the instant forms, this one is a routine that takes time, so the menu has to start
    // it.
    if (auto* obscurer = Obscurer()) StartRoutine(obscurer->HideObscurer());
}

bool MenuManager::IsAnyPanelActive() const {
    // A panel under an inactive parent counts as closed, even if it is active itself.
    for (const auto& panel : menuPanels)
        if (panel && panel->ActiveInHierarchy()) return true;
    return false;
}

// Each link is optional, so a menu set up with only some of them still resets those.
void MenuManager::ResetData() {
    if (_links.gameSaveEvent) _links.gameSaveEvent->ResetGame();
    if (_links.itsTutorial) _links.itsTutorial->ResetData();
    if (_links.onlySurvival) _links.onlySurvival->ResetData();
}

} // namespace quelvar
