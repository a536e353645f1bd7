#include "platform/render/PostProcess.h"

#include "platform/assets/AssetReader.h"
#include "platform/lifetime/Weak.h"
#include "platform/render/IRenderer.h"

#include <algorithm>
#include <vector>

namespace quelvar::platform {

namespace {

// Enabled components in the order they were enabled; main thread only.
std::vector<Weak<PostProcessComponent>>& EnabledInOrder() {
    static std::vector<Weak<PostProcessComponent>> enabled;
    return enabled;
}

} // namespace

void PostProcessProfile::Load(AssetReader& reader) {
    PostExposure = reader.Optional<float>("PostExposure", 0);
}

const PostProcessComponent* PostProcessComponent::Live() {
    auto& enabled = EnabledInOrder();
    // A component destroyed without its disable hook (engine torn down) leaves an empty handle.
    std::erase_if(enabled, [](const Weak<PostProcessComponent>& entry) { return !entry; });
    return enabled.empty() ? nullptr : enabled.back().Get();
}

void PostProcessComponent::OnEnable() {
    EnabledInOrder().emplace_back(this);
}

void PostProcessComponent::OnDisable() {
    std::erase_if(EnabledInOrder(),
                  [this](const Weak<PostProcessComponent>& entry) { return !entry || entry.Get() == this; });
}

float ShownExposure(const IRenderer& renderer) {
    const auto* live = PostProcessComponent::Live();
    const auto* profile = live ? live->Profile() : nullptr;
    return renderer.PostExposure() + (profile ? profile->PostExposure : 0);
}

} // namespace quelvar::platform
