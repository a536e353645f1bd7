#pragma once

#include "platform/lifetime/Delegate.h"
#include "platform/lifetime/Weak.h"
#include "station/windows/SystemView.h"

#include <vector>

namespace quelvar {

namespace platform {
class Animator;
}

class ExpeditionData;

// The expedition bay's prop: its lamp follows the bay and the plan, and the
// lander works on the planet while an expedition is planned or away.
class ExpeditionSystemView : public SystemView {
public:
    struct Parts {
        ExpeditionData* Expedition = nullptr;
        platform::Weak<platform::SceneObject> Level1OnPlanetAnimation;
        std::vector<platform::Weak<platform::Animator>> Animators;
        // The end-game data's should-end flag; none counts as not ending.
        platform::Delegate<bool()> IsRunEnding;
    };

    ExpeditionSystemView(Links links, Parts parts) : SystemView(std::move(links)), _parts(std::move(parts)) {}

    bool Visible() const override { return true; }
    int SystemLevel() const override;
    int MaxSystemLevel() const override;
    ELampState GetLampState() const override;
    void CustomSystemRefresh() override;

private:
    bool IsWorkingOnPlanet() const;

    Parts _parts;
};

} // namespace quelvar
