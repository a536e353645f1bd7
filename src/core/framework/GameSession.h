#pragma once

#include "core/base/TZBehaviourSingleton.h"
#include "core/framework/DataSlot.h"
#include "core/framework/ISession.h"
#include "core/framework/SessionData.h"

#include <string_view>

namespace quelvar::framework {

// The session of the whole game: it survives scene changes, runs the timer
// "GameTimer" and holds the current play session.
class GameSession : public TZBehaviourSingleton<GameSession>,
                    public ISession,
                    public IDataOwner<GameSessionData> {
public:
    static constexpr std::string_view GAME_TIMER = "GameTimer";

    GameSession() { SetPersist(true); }

    void StartSession() override {}
    void EndSession() override {}
    // Ends the current play session when there is one, then this session.
    virtual void EndGame();

    // Builds the template under this session's object; its play session, none
    // if it has none, becomes the current one. False when nothing was built.
    bool SpawnPlaySession(std::string_view templateName);
    // Both refuse, with an error, when there is no current play session.
    bool StartPlaySession();
    bool EndPlaySession();

    DualDictionary& Values() override { return Data().Values(); }
    GameSessionData& Data() { return _data.Get(); }
    void SetData(GameSessionData* data) override { _data.Set(data); }
    void ResetData() override { _data.Get().ResetData(); }

protected:
    void CustomStart() override;
    // Persistent, it goes only with the game: its end is the application's quit.
    void CustomTeardown() override;

private:
    DataSlot<GameSessionData> _data;
};

} // namespace quelvar::framework
