#pragma once

#include "platform/render/PixelBuffer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/ui/UiRoot.h"

#include <memory>
#include <optional>
#include <string>

namespace quelvar::testing {

// The window the SDL renderer draws in; under a virtual display it shows on the screen.
class ScreenWindow {
public:
    // Opens the window; gives the reason when there is no SDL video.
    std::optional<std::string> Open();

    // Draws the scene layer, then the interface over it; keeps the frame in
    // QUELVAR_SCREENSHOT_DIR as `keepAs` when that is set.
    platform::PixelBuffer DrawFrame(platform::SceneLayer& layer, platform::UiRoot& screen,
                                    const std::string& keepAs);

    // Where pictures drawn in this window are loaded; only while open.
    platform::SdlRenderer& Renderer() const { return *_sdl; }

private:
    std::unique_ptr<platform::SdlRenderer> _sdl;
};

} // namespace quelvar::testing
