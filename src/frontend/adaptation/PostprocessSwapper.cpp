/*
 * Equips the menu camera with post-processing whose profile comes from the scene settings and is
 * put in place when the swapper starts.
 */
#include "frontend/adaptation/PostprocessSwapper.h"

#include "core/flow/SceneSettings.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

using namespace platform;

void PostprocessSwapper::Start() {
    // Without a profile or a component the swap is skipped, yet the event below is still raised.
    if (_android)
        if (auto* component = Object().GetComponent<PostProcessComponent>()) component->SetProfile(_android);
    _onPostProcessSwap.Invoke();
}

void AddMenuPostProcessing(SceneObject& camera, const AssetDatabase& assets) {
    camera.AddComponent<PostProcessComponent>();
    // The swapper searches its own object for the component, so both belong on the camera.
    auto& swapper = camera.AddComponent<PostprocessSwapper>();
    const SceneSettings file("Menu", "PostprocessSwapper");
    swapper._android = file.Asset<PostProcessProfile>(assets, "_android");
    swapper._iOS = file.Asset<PostProcessProfile>(assets, "_iOS");
}

} // namespace quelvar
