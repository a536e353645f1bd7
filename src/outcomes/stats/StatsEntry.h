#pragma once

#include <string>

namespace quelvar {

// Base of the run's statistics entries, stamped by the manager when added.
struct StatsEntry {
    int Day = 0;
    bool OnPlanet = false;
};

// A need's value after a change.
struct NeedStatsEntry : StatsEntry {
    std::string CharacterId;
    std::string NeedId;
    float Value = 0;
};

} // namespace quelvar
