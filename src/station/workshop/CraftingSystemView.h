#pragma once

#include "platform/lifetime/Delegate.h"
#include "platform/lifetime/Weak.h"
#include "station/windows/SystemView.h"

#include <vector>

namespace quelvar {

namespace platform {
class Animator;
}

class CraftingData;

// The workshop prop: its lamp follows the plan, its indicators count the
// job's days left and its animators work while a job is planned or ongoing.
class CraftingSystemView : public SystemView {
public:
    struct Parts {
        CraftingData* Workshop = nullptr;
        std::vector<platform::Weak<platform::SceneObject>> DaysIndicators;
        platform::Weak<platform::SceneObject> FourDaysIndicator;
        std::vector<platform::Weak<platform::Animator>> Animators;
        // The end-game data's should-end flag; none counts as not ending.
        platform::Delegate<bool()> IsRunEnding;
    };

    CraftingSystemView(Links links, Parts parts) : SystemView(std::move(links)), _parts(std::move(parts)) {}

    bool Visible() const override { return true; }
    int SystemLevel() const override;
    int MaxSystemLevel() const override;
    ELampState GetLampState() const override;
    void CustomSystemRefresh() override;

private:
    Parts _parts;
};

} // namespace quelvar
