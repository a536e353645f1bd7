#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/render/PostProcess.h"

#include <string>
#include <vector>

namespace quelvar {

// The profile one picture quality level is shown with.
struct PostProcessSettingsLevel {
    std::string Name;
    const platform::PostProcessProfile* Profile = nullptr;
};

// Gives the post-processing component the profile of the quality level in use, once, when
// created; a level without a row keeps the component's own profile.
class PostProcessSettingsSelector : public TZBehaviour {
public:
    platform::Weak<platform::PostProcessComponent> PostProcessComponent;
    std::vector<PostProcessSettingsLevel> Levels;

protected:
    void CustomAwake() override;
};

} // namespace quelvar
