#pragma once

#include "platform/render/PostProcess.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

namespace quelvar {

namespace platform {
class AssetDatabase;
class SceneObject;
} // namespace platform

// Puts the platform's profile on the post-processing component of its object on the first
// frame, then tells the scene.
class PostprocessSwapper : public platform::Component {
public:
    const platform::PostProcessProfile* _android = nullptr;
    // Kept for its platform; no build here reads it.
    const platform::PostProcessProfile* _iOS = nullptr;
    platform::UiEvent<> _onPostProcessSwap;

protected:
    void Start() override;
};

// The menu camera's grading: a post-processing component and its swapper, from
// content/scenes/Menu.json.
void AddMenuPostProcessing(platform::SceneObject& camera, const platform::AssetDatabase& assets);

} // namespace quelvar
