#pragma once

#include "core/base/TZAsset.h"
#include "platform/scene/Component.h"

#include <string_view>
#include <vector>

namespace quelvar {

class NodeCanvas;

// The graph editor's settings asset; the game runs no editor, so Settings stays none.
class NodeEditorSettings : public TZAsset {
public:
    static constexpr std::string_view SETTINGS_PATH = "/Settings/NodeEditorSettings.asset";

    static NodeEditorSettings* Settings() { return nullptr; }

    void Load(platform::AssetReader& reader) override;

    float MainAutosaveInterval() const { return _mainAutosaveInterval; }
    const std::vector<float>& AutosaveIntervals() const { return _autosaveIntervals; }
    float MaxZoomDistance() const { return _maxZoomDistance; }

private:
    float _mainAutosaveInterval = 60;
    std::vector<float> _autosaveIntervals{350};
    float _maxZoomDistance = 3.0f;
};

// A scene's link to the editor settings.
class NodeEditorManager : public platform::Component {
public:
    NodeEditorSettings* Settings = nullptr;
};

// One canvas kept in a scene.
class NodeCanvasSceneSave : public platform::Component {
public:
    NodeCanvas* savedNodeCanvas = nullptr;
};

} // namespace quelvar
