#pragma once

#include "platform/json/JsonRecord.h"

#include <string>
#include <vector>

namespace quelvar {

namespace platform {
class AssetDatabase;
class Scene;
} // namespace platform

class EndOfDayListenerList;

// How a scene file describes its props with variants; assets are named by guid.
struct SceneVisualBlockRecord {
    std::string VisualData;
    std::string VisualId;

    QUELVAR_JSON_RECORD(SceneVisualBlockRecord, VisualData, VisualId)
};

struct SceneVisualRecord {
    std::string _id;
    // From the survival atlas; a tinted rectangle stands in while it is not loaded.
    std::string _picture;
    // x, y, width, height in reference pixels, from the prop's place.
    std::vector<float> _area;
    // Red, green, blue.
    std::vector<int> _tint;
    std::vector<SceneVisualBlockRecord> _blockedByVisuals;

    QUELVAR_JSON_RECORD(SceneVisualRecord, _id, _picture, _area, _tint, _blockedByVisuals)
};

struct SceneVisualPropRecord {
    std::string _name;
    std::vector<float> _position;
    std::string _visualsData;
    bool _isAffectedByVisualsReset = false;
    // The prop opens the journal when tapped.
    bool _opensStarlog = false;
    std::vector<SceneVisualRecord> _visuals;

    QUELVAR_JSON_RECORD(SceneVisualPropRecord, _name, _position, _visualsData, _isAffectedByVisualsReset,
                        _opensStarlog, _visuals)
};

// The scene's visuals manager and the props the records describe. A prop that names no such
// visuals data, or a variant no such visual id, is logged and built without it. Journal props
// open the scene's journal console, which must exist already.
void BuildSceneVisuals(platform::Scene& scene, const platform::AssetDatabase& assets,
                       EndOfDayListenerList* endOfDay, const std::vector<SceneVisualPropRecord>& props);

} // namespace quelvar
