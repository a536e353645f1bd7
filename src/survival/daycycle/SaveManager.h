#pragma once

#include "core/base/TZBehaviour.h"
#include "survival/daycycle/EndGameFlag.h"

#include <cstdint>

namespace quelvar {

class EndOfDayListenerList;
class GlobalBoolVariable;
class SaveEvent;

struct SaveManagerLinks {
    SaveEvent* Save = nullptr;
    SaveEvent* GlobalData = nullptr;
    EndOfDayListenerList* ListenerList = nullptr;
    const IEndGameFlag* EndGame = nullptr;
    // Whether the menu may continue the run.
    GlobalBoolVariable* IsGameContinue = nullptr;
};

// Autosaves the run every night and keeps the menu's continue flag.
class SaveManager : public TZBehaviour {
public:
    static constexpr int32_t SAVE_PRIORITY = 1000;
    static constexpr int32_t CONTINUE_PRIORITY = 6;

    explicit SaveManager(SaveManagerLinks links) : _links(links) {}

    // The run's file, then, when it was written, the global data.
    void ChangeSaveGameState();
    void SetGameContinueVariable();

protected:
    void CustomAwake() override;
    void CustomStart() override;
    void CustomTeardown() override;

private:
    void SaveGlobalData();

    SaveManagerLinks _links;
};

} // namespace quelvar
