/*
 * Draws test frames through the SDL renderer and hands back their pixels; Open has to succeed
 * before anything is drawn.
 */
#include "support/ScreenWindow.h"

#include "platform/errors/EngineException.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace quelvar::testing {

std::optional<std::string> ScreenWindow::Open() {
    try {
        _sdl = std::make_unique<platform::SdlRenderer>();
    } catch (const platform::EngineException& error) {
        // After a failed first Open there is still no renderer, so the caller must stop here.
        return std::string(error.what());
    }
    return std::nullopt;
}

platform::PixelBuffer ScreenWindow::DrawFrame(platform::SceneLayer& layer, platform::UiRoot& screen,
                                              const std::string& keepAs) {
    _sdl->BeginFrame();
    layer.Draw(*_sdl);
    _sdl->Draw(screen);
    // Pixels and screenshot are both taken before EndFrame, while this frame is still the current
    // one.
    platform::PixelBuffer pixels = _sdl->ReadPixels();
    if (const char* folder = std::getenv("QUELVAR_SCREENSHOT_DIR")) {
        EXPECT_TRUE(_sdl->SaveScreenshot(std::filesystem::path(folder) / keepAs));
    }
    _sdl->EndFrame();
    return pixels;
}

} // namespace quelvar::testing
