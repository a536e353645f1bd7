/*
 * Handles the review prompt's outcomes and sizes its button. Each choice ends in Hide, which saves
 * the global game data and deactivates the panel; rating or refusing first clears the permission
 * to ask, whereas choosing later leaves it set.
 */
#include "frontend/store/RateGamePanel.h"

#include "core/save/StorageDataManager.h"
#include "frontend/store/SocialPlatformManager.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/app/App.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

using namespace platform;

void RateGamePanel::NeverAskAgain() {
    if (_canAskForRating) _canAskForRating->Value = false;
}

void RateGamePanel::Show(bool) {
    if (auto* social = SocialPlatformManager::Instance()) social->ShowInAppReview();
    // Cleared before Hide, because Hide requests the save. This happens even without a social
    // manager, so the attempt counts as the one offer.
    NeverAskAgain();
    Hide();
}

void RateGamePanel::Hide() {
    if (auto* store = StorageDataManager::TheInstance()) {
        store->Save(
            GLOBAL_GAME_DATA_SAVE_EVENT, [] { Log::Info("Saved GlobalGameData."); },
            [] { Log::Info("Failed saving GlobalGameData"); }, true, false);
    } else {
        Log::Info("Failed saving GlobalGameData");
    }
    // Reached whether or not a store exists, so a failed save never keeps the panel open.
    Object().SetActive(false);
}

void RateGamePanel::ClickedRate() {
    NeverAskAgain();
    Hide();
    if (!ANDROID_STORE_URL.empty()) App::OpenUrl(ANDROID_STORE_URL);
}

void RateGamePanel::ClickedNeverAskAgain() {
    NeverAskAgain();
    Hide();
}

void RateButtonSizeFitter::Update() {
    if (!_childTextRect || !_buttonRect) return;
    // Computed afresh each frame from the text's size, so the margin does not add up: a text 200
    // wide with a margin of 40 gives 240 every time.
    _buttonRect->Rect.Width = _childTextRect->Rect.Width + _additionalSize.Width;
    _buttonRect->Rect.Height = _childTextRect->Rect.Height + _additionalSize.Height;
}

} // namespace quelvar
