#pragma once

#include "platform/render/IRenderer.h"
#include "platform/render/PixelBuffer.h"

#include <filesystem>
#include <memory>

namespace quelvar::platform {

// The game window "Quelvar!" (1280x720, resizable). Frames are drawn at the reference
// resolution into an off-screen target, which is then scaled into the window, so read-back
// and screenshots do not depend on the window's size.
class SdlRenderer : public IRenderer {
public:
    // Throws EngineException when SDL, the window or the font cannot be set up.
    SdlRenderer();
    ~SdlRenderer() override;

    void BeginFrame() override;
    void EndFrame() override;

    TextureId LoadTexture(const std::filesystem::path& path) override;
    TextureId CreateTexture(const PixelBuffer& pixels) override;
    void DestroyTexture(TextureId texture) override;
    PixelBuffer ReadBackFrame(int width, int height) override;
    PixelBuffer CaptureFrame(int width, int height, const std::function<void(IRenderer&)>& draw) override;
    Size MeasureText(std::string_view text, const TextStyle& style) override;

    void FillRect(const Rect& rect, Color color) override;
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float horizontalFill) override;
    void DrawSpriteTurned(const Sprite& sprite, const Rect& rect, Color tint, float angleDegrees,
                          bool mirrorX, bool mirrorY) override;
    void FillPolygon(std::span<const Point> points, Color color) override;
    void DrawText(std::string_view text, const Rect& box, const TextStyle& style) override;
    void SetSystemCursorVisible(bool visible) override;

    // The frame being drawn, or the last one shown, at the reference resolution; empty (with
    // a warning) when it cannot be read.
    PixelBuffer ReadPixels();
    // The same pixels as a PNG file; false (with a warning) when it cannot be written.
    bool SaveScreenshot(const std::filesystem::path& path) override;
    Size ScreenSize() const override;
    // Resizes the window (the frame keeps the reference resolution).
    void SetWindowSize(Size size);

protected:
    bool ApplyFullScreen(bool fullScreen) override;
    void ApplyClip(const std::optional<Rect>& clip) override;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace quelvar::platform
