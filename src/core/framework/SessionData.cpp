/*
 * Loads the named values of a session and records which play session and scene session are
 * current.
 */
#include "core/framework/SessionData.h"

#include "core/framework/PlaySession.h"
#include "core/framework/SceneSession.h"
#include "platform/assets/AssetReader.h"

namespace quelvar::framework {

void SessionData::Load(platform::AssetReader& reader) {
    _values.Read(*reader.Nested("_values"));
}

void GameSessionData::SetCurrentPlaySession(PlaySession* session) {
    _playSession = session;
}

void PlaySessionData::SetCurrentSceneSession(SceneSession* session) {
    _currentSceneSession = session;
    // Setting none clears the current session without adding an empty entry to the list.
    if (session) _sceneSessions.emplace_back(session);
}

} // namespace quelvar::framework
