#include "station/visuals/Visual.h"

#include "station/visuals/VisualsData.h"

#include <algorithm>

namespace quelvar {

bool Visual::IsBlockedByAnyVisual() const {
    return std::any_of(
        _blockedByVisuals.begin(), _blockedByVisuals.end(), [](const VisualDataVisualIdPair& pair) {
            // The same identifier object: a pair without one matches a prop that shows nothing.
            return pair.VisualData && pair.VisualData->RuntimeData().VisualToDisplay() == pair.VisualId;
        });
}

} // namespace quelvar
