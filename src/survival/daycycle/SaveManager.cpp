/*
 * Hooks two callbacks into the end-of-day listener list on awake and takes them out again on
 * teardown. One writes the run's save and, once that has succeeded, the global data. The other
 * sets the continue flag from the end-of-game check and writes the global data itself when the run
 * is ending.
 */
#include "survival/daycycle/SaveManager.h"

#include "core/save/SaveEvent.h"
#include "core/save/StorageDataManager.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/log/Log.h"
#include "survival/pipeline/EndOfDayListenerList.h"

namespace quelvar {

using OnEndOfDay = EndOfDayListenerList::OnEndOfDay;

namespace {

constexpr const char* SAVE_FAILED = "Save game failed!!!";
constexpr const char* GLOBAL_DATA_FAILED = "Global data failed!!!";

} // namespace

void SaveManager::CustomAwake() {
    if (!_links.ListenerList) return;
    _links.ListenerList->RegisterOnEndOfDay(OnEndOfDay::Bind<&SaveManager::ChangeSaveGameState>(*this),
                                            EndOfDayListenerList::PREPARE_SYSTEM_LAYER, SAVE_PRIORITY,
                                            "SaveManager");
    _links.ListenerList->RegisterOnEndOfDay(OnEndOfDay::Bind<&SaveManager::SetGameContinueVariable>(*this),
                                            EndOfDayListenerList::GOAL_SYSTEM_LAYER, CONTINUE_PRIORITY,
                                            "SaveManager");
}

void SaveManager::CustomStart() {
    // Reading the loaded save is over once the scene has registered its members.
    if (_links.Save) _links.Save->FinishLoad();
}

void SaveManager::CustomTeardown() {
    if (!_links.ListenerList) return;
    // Removal binds the same method on the same object and names the layer used in CustomAwake, so
    // a layer changed there has to change here too.
    _links.ListenerList->UnregisterOnEndOfDay(OnEndOfDay::Bind<&SaveManager::ChangeSaveGameState>(*this),
                                              EndOfDayListenerList::PREPARE_SYSTEM_LAYER);
    _links.ListenerList->UnregisterOnEndOfDay(OnEndOfDay::Bind<&SaveManager::SetGameContinueVariable>(*this),
                                              EndOfDayListenerList::GOAL_SYSTEM_LAYER);
}

void SaveManager::ChangeSaveGameState() {
    auto* store = StorageDataManager::TheInstance();
    if (!store || !_links.Save) {
        platform::Log::Error(SAVE_FAILED);
        return;
    }
    // The flag is a local captured by reference and read right after the call, so Save has to run
    // its callback before it returns.
    bool saved = false;
    store->Save(
        _links.Save->DataTag(), [&saved] { saved = true; }, [] { platform::Log::Error(SAVE_FAILED); }, true,
        false);
    // A failed run save leaves the global data unwritten by this path.
    if (saved) SaveGlobalData();
}

void SaveManager::SetGameContinueVariable() {
    // Without an end-of-game link the run counts as going on, and the continue flag becomes true.
    const bool ending = _links.EndGame && _links.EndGame->ShouldEndGame();
    if (_links.IsGameContinue) _links.IsGameContinue->Value = !ending;
    if (ending) SaveGlobalData();
}

void SaveManager::SaveGlobalData() {
    auto* store = StorageDataManager::TheInstance();
    if (!store || !_links.GlobalData) {
        platform::Log::Error(GLOBAL_DATA_FAILED);
        return;
    }
    // Nothing depends on this write having succeeded, so the success callback is empty and only a
    // failure is logged.
    store->Save(
        _links.GlobalData->DataTag(), [] {}, [] { platform::Log::Error(GLOBAL_DATA_FAILED); }, true, false);
}

} // namespace quelvar
