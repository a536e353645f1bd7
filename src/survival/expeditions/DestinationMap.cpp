#include "survival/expeditions/DestinationMap.h"

#include "platform/assets/AssetReader.h"
#include "survival/expeditions/ExpeditionDestination.h"

namespace quelvar {

void DestinationMap::Load(platform::AssetReader& reader) {
    auto points = reader.NestedList("_mapPoints");
    // Sized first: the references bind to the entries once every asset exists.
    _mapPoints.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        points[i]->Reference("_expeditionDestination", _mapPoints[i].Destination);
        _mapPoints[i].X = points[i]->Optional<float>("_x");
        _mapPoints[i].Y = points[i]->Optional<float>("_y");
    }
}

} // namespace quelvar
