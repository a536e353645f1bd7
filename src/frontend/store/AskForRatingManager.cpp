/*
 * Decides whether this scene start should lead to the store's review prompt. Start launches a
 * delayed check only if the flag left by the last run is set, and the check passes through a
 * series of conditions before it resets the counters and calls the panel.
 */
#include "frontend/store/AskForRatingManager.h"

#include "frontend/store/RateGamePanel.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/loop/Awaitables.h"

namespace quelvar {

void AskForRatingManager::Start() {
    if (_shouldCheckAskConditions && _shouldCheckAskConditions->Value) StartRoutine(CheckAfterDelay());
}

platform::Routine AskForRatingManager::CheckAfterDelay() {
    co_await platform::WaitForSeconds(SECONDS_BEFORE_ASKING);
    CheckConditionsToAskForRating();
}

void AskForRatingManager::CheckConditionsToAskForRating() {
    if (!_canAskForRating || !_canAskForRating->Value) return;
    // Tested again although Start did so, because the value may have changed during the delay and
    // this method can also be called directly.
    if (!_shouldCheckAskConditions || !_shouldCheckAskConditions->Value) return;
    if (!_questionsCount || !_totalSurvivalsWon) return;
    // With a threshold of 3, two wins stop here and the third goes on.
    if (_totalSurvivalsWon->Value < TOTAL_SURVIVALS_WON_TO_ASK_FOR_RATING) return;
    // Before the panel saves "GlobalGameData", so that the file keeps the cleared counter.
    _shouldCheckAskConditions->Value = false;
    _totalSurvivalsWon->Value = 0;
    _questionsCount->Value += 1;
    if (_askForRatingPanel) _askForRatingPanel->Show();
}

} // namespace quelvar
