#pragma once

namespace quelvar {

namespace platform {
class Scene;
}

// The visitor who stands about the station and fidgets now and then, from the "StationVisitor"
// entry of Survival.json; none without it.
void BuildStationVisitor(platform::Scene& scene);

} // namespace quelvar
