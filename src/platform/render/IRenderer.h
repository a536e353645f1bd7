#pragma once

#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextStyle.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quelvar::platform {

class UiRoot;

// Draws frames in reference coordinates. A frame is BeginFrame, any number of draws,
// EndFrame (which shows it).
class IRenderer {
public:
    virtual ~IRenderer() = default;

    virtual void BeginFrame() = 0;
    virtual void EndFrame() = 0;

    // The interface's layers by sort order, each depth-first, after laying them out.
    void Draw(UiRoot& root);

    // The same path always gives the same id. A file that cannot be loaded logs a warning
    // and gives TextureId::Placeholder.
    virtual TextureId LoadTexture(const std::filesystem::path& path) = 0;
    // A texture made from pixels (previews); the renderer keeps it until DestroyTexture.
    virtual TextureId CreateTexture(const PixelBuffer& pixels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    // The last frame shown, scaled bilinearly to the size.
    virtual PixelBuffer ReadBackFrame(int width, int height) = 0;
    // Runs the drawing into a frame of its own, cleared to black, and reads that frame back scaled
    // bilinearly to the size (a camera's picture); the frame drawn for the window is left alone.
    virtual PixelBuffer CaptureFrame(int width, int height, const std::function<void(IRenderer&)>& draw) = 0;

    // Size of the text's block of lines at the style's font size and line spacing.
    virtual Size MeasureText(std::string_view text, const TextStyle& style) = 0;

    // Primitives the widgets draw themselves with.
    virtual void FillRect(const Rect& rect, Color color) = 0;
    // The sprite stretched over the rectangle, its colours multiplied by the tint. With a
    // horizontal fill below 1 only that share of the picture is drawn, from its left edge, into
    // the same share of the rectangle.
    virtual void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float horizontalFill) = 0;
    // The sprite turned about the rectangle's centre (degrees, clockwise on screen) and mirrored.
    virtual void DrawSpriteTurned(const Sprite& sprite, const Rect& rect, Color tint, float angleDegrees,
                                  bool mirrorX, bool mirrorY) = 0;
    // A polygon filled as a fan from its first point, which must see every edge.
    virtual void FillPolygon(std::span<const Point> points, Color color) = 0;
    // The rectangle turned about its centre.
    void FillRectTurned(const Rect& rect, Color color, float angleDegrees);
    // The share of the rectangle a clock hand sweeps from twelve o'clock, clockwise.
    void FillRadial(const Rect& rect, Color color, float fill);
    // The text's lines aligned inside the box; nothing is wrapped.
    virtual void DrawText(std::string_view text, const Rect& box, const TextStyle& style) = 0;

    // Draws after a push are cut to the rectangle, within any clip pushed before it, until the
    // matching pop.
    void PushClip(const Rect& rect);
    void PopClip();

    // Hidden while the interface draws a cursor of its own.
    virtual void SetSystemCursorVisible(bool visible) = 0;

    // The colour grading's post-exposure in stops: every shown colour is multiplied by
    // 2^exposure (0 leaves the picture as drawn). Frames read back are not graded.
    void SetPostExposure(float exposure) { _postExposure = exposure; }
    float PostExposure() const { return _postExposure; }

    // The window's own size in pixels (the frame is scaled into it).
    virtual Size ScreenSize() const { return {1920, 1080}; }
    bool FullScreen() const { return _fullScreen; }
    // Kept when the window cannot switch.
    void SetFullScreen(bool fullScreen) {
        if (fullScreen != _fullScreen && ApplyFullScreen(fullScreen)) _fullScreen = fullScreen;
    }
    // The frame as a PNG file; false (with a warning) when it cannot be written.
    virtual bool SaveScreenshot(const std::filesystem::path& path) = 0;

protected:
    virtual bool ApplyFullScreen(bool) { return true; }

    // The clip now in force, none for the whole frame.
    virtual void ApplyClip(const std::optional<Rect>& clip) = 0;

private:
    std::vector<Rect> _clips;
    float _postExposure = 0;
    bool _fullScreen = false;
};

// The renderer the game draws with, for components that read frames back; none in
// tests that set up no renderer. Set by main (and by such tests), main thread only.
void SetActiveRenderer(IRenderer* renderer);
IRenderer* ActiveRenderer();

} // namespace quelvar::platform
