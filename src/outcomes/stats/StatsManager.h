#pragma once

#include "outcomes/stats/StatsEntry.h"
#include "platform/scene/Component.h"

#include <vector>

namespace quelvar {

// The run's statistics of the current gameplay scene. For now it only keeps
// the need entries the crew records.
class StatsManager : public platform::Component {
public:
    // The scene's manager; none outside the scenes that have one.
    static StatsManager* Instance() { return _instance; }

    void AddNeedStatsEntry(NeedStatsEntry entry);
    const std::vector<NeedStatsEntry>& NeedStatsEntries() const { return _needStatsEntries; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    inline static StatsManager* _instance = nullptr;

    std::vector<NeedStatsEntry> _needStatsEntries;
};

} // namespace quelvar
