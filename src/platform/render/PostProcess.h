#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/scene/Component.h"

namespace quelvar::platform {

class IRenderer;

// A colour grading the renderer applies to the whole shown frame.
class PostProcessProfile : public DataAsset {
public:
    // In stops, added to the brightness option's.
    float PostExposure = 0;

    void Load(AssetReader& reader) override;
};

// Puts its profile on the shown frame while it is enabled. With several enabled, the one
// enabled last counts, and the one before it again once that goes.
class PostProcessComponent : public Component {
public:
    const PostProcessProfile* Profile() const { return _profile; }
    void SetProfile(const PostProcessProfile* profile) { _profile = profile; }

    // The component whose profile is shown, none when no component is enabled.
    static const PostProcessComponent* Live();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const PostProcessProfile* _profile = nullptr;
};

// The exposure the frame is shown with: the renderer's own plus the live profile's.
float ShownExposure(const IRenderer& renderer);

} // namespace quelvar::platform
