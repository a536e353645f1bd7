#include "frontend/menu/MenuManager.h"

#include "core/flow/GameManager.h"
#include "core/flow/LoadingManager.h"
#include "core/flow/LoadingObscurerController.h"
#include "core/save/SaveEvent.h"
#include "core/save/StorageDataManager.h"
#include "frontend/menu/ExitPromptPanel.h"
#include "frontend/menu/IconManager.h"
#include "frontend/options/OptionsManager.h"
#include "frontend/settings/GameSettings.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/missions/MissionManagerData.h"
#include "platform/app/App.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/IInput.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/scene/SceneObject.h"
#include "station/cursor/HandCursor.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterSet.h"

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
    if (_links.continueAvailable && !_links.continueAvailable->Value && continueIconManager)
        continueIconManager->SetInteractable(false);
    ResetData();
    // Raised while menuFirstTime still says whether this is the first visit.
    onComplete.Invoke();
    if (IsTrue(_links.tutorialCompleted)) {
        normalMenu.Invoke();
    } else {
        startTutorial.Invoke();
    }
    if (_links.menuFirstTime && !_links.menuFirstTime->Value) {
        PlayAudio(_links.mainMenuTheme);
    } else if (_links.menuFirstTime) {
        _links.menuFirstTime->Value = false;
    }
}

Routine MenuManager::EnableExitButtonAfterDelay() {
    co_await WaitForSeconds(_links.exitButtonDelay);
    if (exitButtonIconManager) exitButtonIconManager->SetInteractable(true);
}

void MenuManager::Update() {
    const auto* input = IInput::Current();
    if (input && input->KeyPressed(Key::Escape) && !IsAnyPanelActive() && exitPromptPanel)
        exitPromptPanel->Show();
}

Character* MenuManager::Captain() const {
    if (!_links.characterList || !_links.characterList->GetCharacterSet()) return nullptr;
    return _links.characterList->GetCharacterSet()->GetCaptain();
}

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
    SetPreviousCaptain(Captain());
    if (auto* game = GameManager::Instance()) game->StartScavenge();
}

void MenuManager::LoadTutorial() {
    StopMusic();
    if (_links.itsTutorial) _links.itsTutorial->Value = true;
    SetPreviousCaptain(Captain());
    MakeSurvivalMissionCurrent();
    if (auto* game = GameManager::Instance()) game->StartScavenge();
}

void MenuManager::StartSurvival() {
    auto* captain = Captain();
    // A run without a captain cannot be played: its crew would be empty.
    if (!captain) {
        Log::Error("Cannot start a survival-only run: no character is flagged captain");
        return;
    }
    StopMusic();
    if (_links.onlySurvival) _links.onlySurvival->Value = true;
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
    const Weak<MenuManager> self(this);
    const std::string file = _links.gameSaveEvent->DataTag();
    store->ExistsAsync(
        file,
        [self, file](ESaveFileExists exists) {
            if (!self) return;
            if (exists != ESaveFileExists::NotExists) {
                self->StartContinuedRun();
                return;
            }
            // Starting the survival scene from no save would play a run that never was.
            Log::Error("Cannot continue the run: there is no file {0}", file);
            if (self->_links.continueAvailable) self->_links.continueAvailable->Value = false;
            if (self->continueIconManager) self->continueIconManager->SetInteractable(false);
        },
        true, false);
}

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
    if (!_links.menuFirstTime || _links.menuFirstTime->Value) return;
    auto* store = StorageDataManager::TheInstance();
    if (!store) return;
    store->Save(
        StorageDataManager::STATS_FILENAME, [] { Log::Info("done saving global game data"); }, nullptr, true,
        false);
}

void MenuManager::ShowComputerScreen(int index) {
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
    return game && game->LoadingManager() ? game->LoadingManager()->ObscurerController() : nullptr;
}

void MenuManager::InstantlyHideObscurer() {
    if (auto* obscurer = Obscurer()) obscurer->InstantlyHideObscurer();
}

void MenuManager::InstantlyShowObscurer() {
    if (auto* obscurer = Obscurer()) obscurer->InstantlyShowObscurer();
}

void MenuManager::HideObscurer() {
    if (auto* obscurer = Obscurer()) StartRoutine(obscurer->HideObscurer());
}

bool MenuManager::IsAnyPanelActive() const {
    for (const auto& panel : menuPanels)
        if (panel && panel->ActiveInHierarchy()) return true;
    return false;
}

void MenuManager::ResetData() {
    if (_links.gameSaveEvent) _links.gameSaveEvent->ResetGame();
    if (_links.itsTutorial) _links.itsTutorial->ResetData();
    if (_links.onlySurvival) _links.onlySurvival->ResetData();
}

} // namespace quelvar
