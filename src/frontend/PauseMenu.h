#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"

namespace quelvar {

// The game's one pause menu, so far only as start-up needs it: the first
// created survives scene changes, a later one removes itself.
class PauseMenu : public platform::Component {
public:
    static PauseMenu* Instance() { return _instance.Get(); }

protected:
    void Awake() override;

private:
    inline static platform::Weak<PauseMenu> _instance;
};

} // namespace quelvar
