#pragma once

#include "core/framework/DataObject.h"
#include "core/framework/DualDictionary.h"
#include "platform/lifetime/Weak.h"

namespace quelvar::framework {

class PlaySession;
class SceneSession;

// The named values of one session.
class SessionData : public DataObject {
public:
    DualDictionary& Values() { return _values; }

    void ResetData() override { _values.Reset(); }
    void Load(platform::AssetReader& reader) override;

private:
    DualDictionary _values;
};

class GameSessionData : public SessionData {
public:
    PlaySession* CurrentPlaySession() const { return _playSession.Get(); }
    void SetCurrentPlaySession(PlaySession* session);

private:
    platform::Weak<PlaySession> _playSession;
};

class PlaySessionData : public SessionData {
public:
    SceneSession* CurrentSceneSession() const { return _currentSceneSession.Get(); }
    void SetCurrentSceneSession(SceneSession* session);

private:
    platform::Weak<SceneSession> _currentSceneSession;
};

class SceneSessionData : public SessionData {};
class OnlineSessionData : public SessionData {};

} // namespace quelvar::framework
