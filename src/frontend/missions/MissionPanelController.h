#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"

#include <array>
#include <functional>
#include <vector>

namespace quelvar {

namespace platform {
class Label;
}

class Mission;
class MissionManagerData;
class MissionSlotController;

// The carousel: five slots, the chosen mission in the centre one, and its title.
class MissionPanelController : public platform::Component {
public:
    static constexpr int SLOT_COUNT = 5;
    static constexpr int CENTER_INDEX = 2;

    std::array<platform::Weak<MissionSlotController>, SLOT_COUNT> _missionSlotControllers;
    platform::Weak<platform::Label> _missionTitle;
    MissionManagerData* _missionManagerData = nullptr;
    // Heard after SetCurrentMission, so the description panel shows the new choice.
    std::function<void()> OnCurrentMissionChanged;

    void CycleMissionForth();
    void CycleMissionBack();
    void SetMissionOnCenter(const MissionSlotController& missionSlot);
    void SetCurrentMission();

    void UpdateMissionDisplay();
    // None while there are no missions.
    Mission* GetCycledMission(int number) const;
    int GetCycledIndexOfNumber(int number) const;
    void SetIndexOnFirstActiveMission();
    void SetIndexOnActiveMission();
    // The remainder of a by b, never negative; 0 for b = 0.
    static int Modulo(int a, int b);

    int CurrentIndex() const { return _currentIndex; }
    Mission* CenteredMission() const { return GetCycledMission(CENTER_INDEX); }

protected:
    void OnEnable() override;

private:
    int Count() const { return static_cast<int>(_allMissions.size()); }
    // Puts the mission at index into the centre slot.
    void CenterIndex(int index);

    int _currentIndex = 0;
    std::vector<Mission*> _allMissions;
    bool _missionsTaken = false;
};

} // namespace quelvar
