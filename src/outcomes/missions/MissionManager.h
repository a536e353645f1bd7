#pragma once

#include "core/base/TZBehaviour.h"
#include "outcomes/missions/Mission.h"
#include "platform/lifetime/Weak.h"

#include <optional>
#include <vector>

namespace quelvar {

class Goal;
class MissionManagerData;
class Scheduler;

// The current mission and the medals of all missions, for the run's scene.
class MissionManager : public TZBehaviour {
public:
    MissionManager(MissionManagerData* data, Scheduler* scheduler) : _data(data), _scheduler(scheduler) {}

    static MissionManager* Instance() { return _instance.Get(); }

    // Makes the mission current and hands its start events and decks to the scheduler.
    void SetActualMission(Mission& mission);
    Mission* GetCurrentMission() const;
    bool IsMissionOngoing() const;
    // The current mission's medal of the goal; without a current mission, logged and nothing.
    void UnlockMedal(const Goal& goal);

    const MedalTable& GetMedalsStats();
    int32_t GetNumberOfMedal(const Medal& medal);
    int32_t GetTotalMedalCount(const Medal& medal);
    const std::vector<Mission*>& GetAllMissions();
    int32_t GetMissionWithAnyMedalsCount();
    int32_t GetMissionWithAllMedalsCount();

protected:
    void CustomAwake() override;
    void CustomTeardown() override;

private:
    static inline platform::Weak<MissionManager> _instance;

    MissionManagerData* _data;
    Scheduler* _scheduler;
    std::optional<MedalTable> _medalStats;
    std::optional<MedalTable> _allMedalsCount;
    std::optional<std::vector<Mission*>> _allMissions;
};

} // namespace quelvar
