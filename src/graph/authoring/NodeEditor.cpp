/*
 * Loads three editor settings from an asset, handing the reader each member's current value along
 * with its key.
 */
#include "graph/authoring/NodeEditor.h"

#include "platform/assets/AssetReader.h"

namespace quelvar {

void NodeEditorSettings::Load(platform::AssetReader& reader) {
    _mainAutosaveInterval = reader.Optional<float>("_mainAutosaveInterval", _mainAutosaveInterval);
    _autosaveIntervals = reader.Optional<std::vector<float>>("_autosaveIntervals", _autosaveIntervals);
    _maxZoomDistance = reader.Optional<float>("_maxZoomDistance", _maxZoomDistance);
}

} // namespace quelvar
