#pragma once

#include "graph/runtime/SceneService.h"

#include <cstdint>

namespace quelvar {

class MusicManager;
class RationingManager;

// What graphs need of the survival scene's end-of-day manager.
class IEndOfDayManagerService {
public:
    static constexpr std::string_view MANAGER_NAME = "end of day manager";

    virtual ~IEndOfDayManagerService() = default;

    // The run's day counter (spelled so): 1 on the first day; at the end of a
    // day it already holds the next day's number.
    virtual int32_t AcutalDay() const = 0;
    // The scene's rationing manager as the end-of-day manager is set up with
    // it; none when it has none.
    virtual RationingManager* GetRationingManager() const = 0;
    // The scene's survival music; none when the manager has none.
    virtual MusicManager* SurvivalMusicManager() const = 0;
};

// The end-of-day manager installs itself here for as long as it lives; once
// it is destroyed the day reads as missing, as before the first one.
using EndOfDayManagerService = SceneService<IEndOfDayManagerService>;

} // namespace quelvar
