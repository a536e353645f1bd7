#include "outcomes/stats/StatsManager.h"

namespace quelvar {

void StatsManager::Awake() {
    if (!_instance) _instance = this;
}

void StatsManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void StatsManager::AddNeedStatsEntry(NeedStatsEntry entry) {
    _needStatsEntries.push_back(std::move(entry));
}

} // namespace quelvar
