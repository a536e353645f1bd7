/*
 * The two public moves are one signed step of the same private Cycle, which works on the
 * controller's own list and index.
 */
#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"

#include <vector>

namespace quelvar {

class Mission;
class MissionDescriptionPanelController;
class MissionManagerData;

// Back and forth arrows that make the next or previous mission current.
class MissionChangeController : public platform::Component {
public:
    platform::Weak<MissionDescriptionPanelController> _missionDescriptionPanel;
    MissionManagerData* _missionManagerData = nullptr;

    void CycleMissionForth() { Cycle(1); }
    void CycleMissionBack() { Cycle(-1); }
    int CurrentIndex() const { return _currentIndex; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Cycle(int step);

    // A place in _allMissions, looked up again on each enable because the current mission can also
    // be changed elsewhere, as the carousel does.
    int _currentIndex = 0;
    std::vector<Mission*> _allMissions;
};

} // namespace quelvar
