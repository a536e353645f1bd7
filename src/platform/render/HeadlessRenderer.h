#pragma once

#include "platform/render/IRenderer.h"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace quelvar::platform {

// Draws nothing. Every path gets a texture id of its own, unread, and text is measured
// with a fixed average glyph width.
class HeadlessRenderer : public IRenderer {
public:
    void BeginFrame() override {}
    void EndFrame() override { ++_framesShown; }

    TextureId LoadTexture(const std::filesystem::path& path) override;
    TextureId CreateTexture(const PixelBuffer& pixels) override;
    void DestroyTexture(TextureId texture) override;
    // The picture set by SetFramePicture (black until then), scaled.
    PixelBuffer ReadBackFrame(int width, int height) override;
    // Runs the drawing (into nothing) and gives the frame picture, as the read-back does.
    PixelBuffer CaptureFrame(int width, int height, const std::function<void(IRenderer&)>& draw) override;
    Size MeasureText(std::string_view text, const TextStyle& style) override;

    void FillRect(const Rect&, Color) override {}
    void DrawSprite(const Sprite&, const Rect&, Color, float) override {}
    void DrawSpriteTurned(const Sprite&, const Rect&, Color, float, bool, bool) override {}
    void FillPolygon(std::span<const Point>, Color) override {}
    void DrawText(std::string_view, const Rect&, const TextStyle&) override {}
    void SetSystemCursorVisible(bool visible) override { _systemCursorVisible = visible; }

    // Records the path; nothing is written.
    bool SaveScreenshot(const std::filesystem::path& path) override {
        _screenshots.push_back(path);
        return true;
    }
    Size ScreenSize() const override { return _screenSize; }
    void SetScreenSize(Size size) { _screenSize = size; }
    const std::vector<std::filesystem::path>& Screenshots() const { return _screenshots; }

    int FramesShown() const { return _framesShown; }
    // What the frame read-back sees, in place of a drawn frame.
    void SetFramePicture(PixelBuffer picture) { _framePicture = std::move(picture); }
    int LiveCreatedTextures() const { return static_cast<int>(_createdTextures.size()); }
    bool SystemCursorVisible() const { return _systemCursorVisible; }

protected:
    void ApplyClip(const std::optional<Rect>&) override {}

private:
    int _framesShown = 0;
    Size _screenSize{1920, 1080};
    std::vector<std::filesystem::path> _screenshots;
    bool _systemCursorVisible = true;
    std::unordered_map<std::string, TextureId> _idsByPath;
    PixelBuffer _framePicture;
    // Ids of made textures count down from the top, apart from the loaded ones.
    std::uint32_t _nextCreatedId = 0xFFFFFFFF;
    std::unordered_set<std::uint32_t> _createdTextures;
};

} // namespace quelvar::platform
