#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

#include <filesystem>

namespace quelvar {

// Development builds only: "1" moves to the next language, "S" keeps the frame in the writable data
// folder's "Screenshots".
class ScreenshotHelper : public platform::Component {
public:
    static constexpr const char* FOLDER = "Screenshots";

    int index = 0;
    bool _addResolutionPrefix = false;

    // None outside development builds.
    static ScreenshotHelper* Create(platform::Scene& scene);
    std::filesystem::path NextScreenshotPath() const;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace quelvar
