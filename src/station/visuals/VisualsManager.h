#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quelvar {

class EndOfDayListenerList;
class VisualsController;

// The scene's props with variants: refreshes them when it starts and every night, and hides
// or resets them all for the nodes and the end-of-game slideshow.
class VisualsManager : public TZBehaviour {
public:
    static constexpr int32_t REFRESH_VISUALS_PRIORITY = 7;
    static constexpr std::string_view NO_MANAGER_WARNING = "No VisualsManager in scene!";

    explicit VisualsManager(EndOfDayListenerList* endOfDayListenerList)
        : _endOfDayListenerList(endOfDayListenerList) {}

    // The scene's manager, looked up when none is set; none, with a warning, when the scene
    // has none.
    static VisualsManager* Instance();
    // The manager as it is set, without a lookup.
    static VisualsManager* CurrentInstance() { return _instance.Get(); }

    void RegisterVisualsController(VisualsController& controller);
    void UnregisterVisualsController(VisualsController& controller);

    void UpdateAllVisuals();
    void RefreshVisualsStateRoutine() { UpdateAllVisuals(); }
    void HideAllVisuals();
    void ResetAllVisuals();

protected:
    void CustomAwake() override;
    void CustomTeardown() override;

private:
    static inline platform::Weak<VisualsManager> _instance;

    EndOfDayListenerList* _endOfDayListenerList;
    std::vector<platform::Weak<VisualsController>> _controllers;
};

} // namespace quelvar
