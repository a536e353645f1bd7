#pragma once

#include "core/base/TZAsset.h"

#include <vector>

namespace quelvar {

class ExpeditionDestination;

// A planet's map of destinations: its points in order, each where the
// planning screen draws it.
class DestinationMap : public TZAsset {
public:
    struct MapPoint {
        ExpeditionDestination* Destination = nullptr;
        float X = 0;
        float Y = 0;
    };

    void Load(platform::AssetReader& reader) override;

    const std::vector<MapPoint>& MapPoints() const { return _mapPoints; }

private:
    std::vector<MapPoint> _mapPoints;
};

} // namespace quelvar
