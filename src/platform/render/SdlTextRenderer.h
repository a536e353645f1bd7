#pragma once

// Part of the SDL renderer; includes SDL.

#include "platform/render/Geometry.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/TextStyle.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace quelvar::platform {

// Text in one font file at any size. Each line is rendered once to a white texture, tinted
// when drawn, and kept while it is drawn every frame.
class SdlTextRenderer {
public:
    // Throws EngineException when the font cannot be opened.
    SdlTextRenderer(SDL_Renderer& renderer, std::string fontPath);

    Size Measure(std::string_view text, const TextStyle& style);
    void Draw(std::string_view text, const Rect& box, const TextStyle& style);
    // Forgets the lines not drawn since the last call.
    void EndFrame();

private:
    struct RenderedLine {
        SdlTextureHandle Texture;
        int Width = 0;
        int Height = 0;
        bool Drawn = false;
    };

    // Fonts and rendered lines are kept per size and weight.
    static int FontKey(const TextStyle& style);
    TTF_Font* FontOf(const TextStyle& style);
    RenderedLine* Render(TTF_Font& font, int fontKey, std::string_view line);
    static float LineHeight(TTF_Font& font, const TextStyle& style);
    static float LineWidth(TTF_Font& font, std::string_view line);

    SDL_Renderer& _renderer;
    std::string _fontPath;
    // Empty when the family has no bold file.
    std::string _boldFontPath;
    std::map<int, SdlFontHandle> _fonts;
    std::map<std::pair<int, std::string>, RenderedLine> _lines;
};

} // namespace quelvar::platform
