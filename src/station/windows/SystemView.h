#pragma once

#include "platform/lifetime/Weak.h"
#include "station/windows/DisplayView.h"
#include "station/windows/Lamps.h"

#include <vector>

namespace quelvar {

namespace platform {
class Animator;
class SceneObject;
} // namespace platform

class ComputerLampsListenerList;
class EndOfDayListenerList;

// The prop of one ship system: its level objects and its three-lamp light. Refreshed when
// created, every night ("Visuals" 5, forced) and, with a lamps list, whenever the lamps are.
class SystemView : public DisplayView {
public:
    static constexpr int VISUALS_ORDER = 5;
    static constexpr const char* IDLE_ANIMATION = "Idle";
    static constexpr const char* WORKING_ANIMATION = "Working";

    struct Links {
        // Index i is level i + 1.
        std::vector<platform::Weak<platform::SceneObject>> Levels;
        // Only the current level's object instead of every level up to it.
        bool DisableOtherLevelsObjects = false;
        EndOfDayListenerList* Pipeline = nullptr;
        ComputerLampsListenerList* LampsList = nullptr;
        Lamps SystemLamps;
    };

    explicit SystemView(Links links) : _links(std::move(links)) {}

    void RefreshVisiblity() { Refresh(); }
    void Refresh();
    void UpdateSystemLights();

    // Whether the system's objects are shown.
    virtual bool Visible() const = 0;
    // From 1.
    virtual int SystemLevel() const = 0;
    virtual int MaxSystemLevel() const = 0;
    virtual ELampState GetLampState() const = 0;
    virtual void CustomSystemRefresh() {}

protected:
    // The working or the idle state on each animator still there.
    static void PlayWorkingOrIdle(const std::vector<platform::Weak<platform::Animator>>& animators,
                                  bool working);

    void CustomAwake() override;
    void CustomTeardown() override;

private:
    void RunCustomSystemRefresh() { CustomSystemRefresh(); }
    void SetLevelActive(int index, bool active) const;

    Links _links;
};

} // namespace quelvar
