#pragma once

#include "core/base/TZBehaviour.h"
#include "core/framework/ISession.h"
#include "core/framework/SessionData.h"

namespace quelvar::framework {

// One play-through inside the game session; it survives scene changes and runs
// the timer "PlayTimer". Kinds say what starting it does and hold its data.
class PlaySession : public TZBehaviour, public ISession {
public:
    static constexpr std::string_view PLAY_TIMER = "PlayTimer";

    PlaySession() { SetPersist(true); }

    // Ends the current scene session when there is one.
    void EndSession() override;
    DualDictionary& Values() override { return Data().Values(); }
    void ResetData() { Data().ResetData(); }

    virtual PlaySessionData& Data() = 0;

protected:
    void CustomStart() override;
};

} // namespace quelvar::framework
