/*
 * Keeps the named values of a session and, for game and play data, links to the sessions one level
 * below. The links are weak references, so this data does not own the sessions it names.
 */
#pragma once

#include "core/framework/DataObject.h"
#include "core/framework/DualDictionary.h"
#include "platform/lifetime/Weak.h"

#include <vector>

namespace quelvar::framework {

class PlaySession;
class SceneSession;

// The named values of one session.
class SessionData : public DataObject {
public:
    DualDictionary& Values() { return _values; }

    // Covers the values only: the links held by the derived types are left as they are.
    void ResetData() override { _values.Reset(); }
    void Load(platform::AssetReader& reader) override;

private:
    DualDictionary _values;
};

class GameSessionData : public SessionData {
public:
    // Null when no play session is current, so test the result at each use.
    PlaySession* CurrentPlaySession() const { return _playSession.Get(); }
    void SetCurrentPlaySession(PlaySession* session);

private:
    platform::Weak<PlaySession> _playSession;
};

class PlaySessionData : public SessionData {
public:
    SceneSession* CurrentSceneSession() const { return _currentSceneSession.Get(); }
    // A session set current joins the list of the play's scene sessions.
    void SetCurrentSceneSession(SceneSession* session);
    // In the order they became current; entries are only ever added, and a reset keeps them.
    const std::vector<platform::Weak<SceneSession>>& SceneSessions() const { return _sceneSessions; }

private:
    std::vector<platform::Weak<SceneSession>> _sceneSessions;
    platform::Weak<SceneSession> _currentSceneSession;
};

class SceneSessionData : public SessionData {};
class OnlineSessionData : public SessionData {};

} // namespace quelvar::framework
