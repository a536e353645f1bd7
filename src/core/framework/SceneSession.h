#pragma once

#include "core/base/TZBehaviour.h"
#include "core/framework/ISession.h"
#include "core/framework/SessionData.h"

namespace quelvar::framework {

// The session of one scene within a play session; kinds say what starting it does.
class SceneSession : public TZBehaviour, public ISession {
public:
    void EndSession() override {}
    DualDictionary& Values() override { return Data().Values(); }
    void ResetData() { Data().ResetData(); }

    virtual SceneSessionData& Data() = 0;
};

} // namespace quelvar::framework
