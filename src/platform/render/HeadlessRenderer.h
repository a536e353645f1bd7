#pragma once

#include "platform/render/IRenderer.h"

#include <filesystem>
#include <string>
#include <unordered_map>

namespace quelvar::platform {

// Draws nothing. Every path gets a texture id of its own, unread, and text is measured
// with a fixed average glyph width.
class HeadlessRenderer : public IRenderer {
public:
    void BeginFrame() override {}
    void EndFrame() override { ++_framesShown; }

    TextureId LoadTexture(const std::filesystem::path& path) override;
    Size MeasureText(std::string_view text, const TextStyle& style) override;

    void FillRect(const Rect&, Color) override {}
    void DrawSprite(const Sprite&, const Rect&, Color, float) override {}
    void DrawText(std::string_view, const Rect&, const TextStyle&) override {}
    void SetSystemCursorVisible(bool visible) override { _systemCursorVisible = visible; }

    int FramesShown() const { return _framesShown; }
    bool SystemCursorVisible() const { return _systemCursorVisible; }

protected:
    void ApplyClip(const std::optional<Rect>&) override {}

private:
    int _framesShown = 0;
    bool _systemCursorVisible = true;
    std::unordered_map<std::string, TextureId> _idsByPath;
};

} // namespace quelvar::platform
