/*
 * Adds the play timer when a time manager exists, and passes the end of a play session on to its
 * current scene session.
 */
#include "core/framework/PlaySession.h"

#include "core/framework/SceneSession.h"
#include "core/framework/TimeManager.h"

namespace quelvar::framework {

void PlaySession::EndSession() {
    if (auto* sceneSession = Data().CurrentSceneSession()) sceneSession->EndSession();
}

void PlaySession::CustomStart() {
    if (auto* timeManager = TimeManager::TheInstance())
        timeManager->AddTimer(std::string(PLAY_TIMER), false, 0, 1, {});
}

} // namespace quelvar::framework
