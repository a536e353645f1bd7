/*
 * Measures and draws multi-line text through two caches: fonts by size and style flags, and
 * rendered lines by font key and text. Draw splits the text, places the block in the box and takes
 * each non-empty line's white texture from Render, which makes it on first use. Colour and
 * position are applied at draw time, so they need no new texture. EndFrame must run once after a
 * frame's drawing, because it drops the lines that were not drawn since its last call.
 */
#include "platform/render/SdlTextRenderer.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace quelvar::platform {

namespace {

// How far the block of lines starts into the free space: 0 at the start, 1 at the end.
float AlignmentShare(HorizontalAlignment alignment) {
    switch (alignment) {
    case HorizontalAlignment::Left:
        return 0.0f;
    case HorizontalAlignment::Center:
        return 0.5f;
    case HorizontalAlignment::Right:
        return 1.0f;
    }
    return 0.0f;
}

float AlignmentShare(VerticalAlignment alignment) {
    switch (alignment) {
    case VerticalAlignment::Top:
        return 0.0f;
    case VerticalAlignment::Middle:
        return 0.5f;
    case VerticalAlignment::Bottom:
        return 1.0f;
    }
    return 0.0f;
}

// "fonts/X.ttf" gives "fonts/X-Bold.ttf". With the error code overload a failed lookup counts as
// no bold file instead of throwing.
std::string BoldFaceBeside(const std::string& fontPath) {
    std::filesystem::path bold(fontPath);
    bold.replace_filename(bold.stem().string() + "-Bold" + bold.extension().string());
    std::error_code error;
    return std::filesystem::exists(bold, error) ? bold.string() : std::string();
}

} // namespace

// _boldFontPath is built from _fontPath, which works because _fontPath is declared, and so
// initialised, first.
SdlTextRenderer::SdlTextRenderer(SDL_Renderer& renderer, std::string fontPath)
    : _renderer(renderer), _fontPath(std::move(fontPath)), _boldFontPath(BoldFaceBeside(_fontPath)) {
    // Opening the default style at once turns an unusable font file into an exception here; a size
    // that fails later is only logged and its text left out.
    if (!FontOf(TextStyle{})) {
        throw EngineException(
            Log::Format("Font \"{0}\" could not be opened: {1}", _fontPath, TTF_GetError()));
    }
}

int SdlTextRenderer::FontKey(const TextStyle& style) {
    // Multiplying by 16 leaves the low four bits to the flags, so different sizes and styles can't
    // collide: size 36 in bold italic is 36 * 16 + 1 + 2 = 579. Colour, alignment and line spacing
    // are left out because they don't change the rendered glyphs.
    return std::max(style.FontSize, 1) * 16 + (style.Bold ? 1 : 0) + (style.Italic ? 2 : 0) +
           (style.Underline ? 4 : 0) + (style.Strikethrough ? 8 : 0);
}

TTF_Font* SdlTextRenderer::FontOf(const TextStyle& style) {
    const int size = std::max(style.FontSize, 1);
    // A size that failed stays empty, so its error is logged once.
    auto [entry, added] = _fonts.try_emplace(FontKey(style));
    if (!added) return entry->second.get();
    // The family's own bold face where it has one beside the regular file ("X.ttf", "X-Bold.ttf");
    // otherwise the regular face emboldened.
    if (style.Bold && !_boldFontPath.empty()) entry->second.reset(TTF_OpenFont(_boldFontPath.c_str(), size));
    // Must be read before the regular face is opened, as the handle no longer tells the two apart
    // afterwards. A bold file that fails to open also ends up with the regular face and the bold
    // style flag.
    const bool boldFace = entry->second != nullptr;
    if (!boldFace) entry->second.reset(TTF_OpenFont(_fontPath.c_str(), size));
    if (entry->second) {
        const int flags =
            (style.Bold && !boldFace ? TTF_STYLE_BOLD : 0) | (style.Italic ? TTF_STYLE_ITALIC : 0) |
            (style.Underline ? TTF_STYLE_UNDERLINE : 0) | (style.Strikethrough ? TTF_STYLE_STRIKETHROUGH : 0);
        if (flags != 0) TTF_SetFontStyle(entry->second.get(), flags);
    }
    if (!entry->second) {
        Log::Error("Font \"{0}\" at size {1} could not be opened: {2}", _fontPath, size, TTF_GetError());
    }
    return entry->second.get();
}

float SdlTextRenderer::LineHeight(TTF_Font& font, const TextStyle& style) {
    return static_cast<float>(TTF_FontLineSkip(&font)) * style.LineSpacing;
}

float SdlTextRenderer::LineWidth(TTF_Font& font, std::string_view line) {
    int width = 0;
    // SDL_ttf needs a terminated string, which a view cut from a longer text is not, hence the
    // copy.
    if (!line.empty()) TTF_SizeUTF8(&font, std::string(line).c_str(), &width, nullptr);
    return static_cast<float>(width);
}

Size SdlTextRenderer::Measure(std::string_view text, const TextStyle& style) {
    TTF_Font* font = FontOf(style);
    if (!font) return {};
    const auto lines = SplitLines(text);
    float width = 0;
    for (auto line : lines)
        width = std::max(width, LineWidth(*font, line));
    // Empty lines count towards the height: "a\n\nb" is three line heights, and an empty text is
    // one.
    return {width, LineHeight(*font, style) * static_cast<float>(lines.size())};
}

SdlTextRenderer::RenderedLine* SdlTextRenderer::Render(TTF_Font& font, int fontKey, std::string_view line) {
    // The map's nodes don't move when others are added, so the returned pointer holds until
    // EndFrame erases the entry.
    auto [entry, added] = _lines.try_emplace({fontKey, std::string(line)});
    RenderedLine& rendered = entry->second;
    if (added) {
        SdlSurfaceHandle surface(
            TTF_RenderUTF8_Blended(&font, entry->first.second.c_str(), {255, 255, 255, 255}));
        if (surface) rendered.Texture.reset(SDL_CreateTextureFromSurface(&_renderer, surface.get()));
        if (!rendered.Texture) {
            Log::Error("Text \"{0}\" could not be rendered: {1}", line, SDL_GetError());
        } else {
            rendered.Width = surface->w;
            rendered.Height = surface->h;
        }
    }
    // Set for a failed line too, so its empty entry survives EndFrame and the error isn't logged
    // again while the line keeps being drawn.
    rendered.Drawn = true;
    return rendered.Texture ? &rendered : nullptr;
}

void SdlTextRenderer::Draw(std::string_view text, const Rect& box, const TextStyle& style) {
    TTF_Font* font = FontOf(style);
    if (!font) return;
    const auto lines = SplitLines(text);
    const float lineHeight = LineHeight(*font, style);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // A block taller than its box overflows by its alignment: 140 high in a box of 100, Middle
    // starts 20 above the box and Bottom 40 above it.
    float top = box.Y + (box.Height - blockHeight) * AlignmentShare(style.Vertical);
    for (auto line : lines) {
        RenderedLine* rendered = line.empty() ? nullptr : Render(*font, FontKey(style), line);
        if (rendered) {
            const auto width = static_cast<float>(rendered->Width);
            const SDL_FRect target{box.X + (box.Width - width) * AlignmentShare(style.Horizontal), top, width,
                                   static_cast<float>(rendered->Height)};
            // The texture is shared by all draws of this line in this font, so the tint left by an
            // earlier draw has to be replaced before the copy.
            SDL_SetTextureColorMod(rendered->Texture.get(), style.Color.R, style.Color.G, style.Color.B);
            SDL_SetTextureAlphaMod(rendered->Texture.get(), style.Color.A);
            SDL_RenderCopyF(&_renderer, rendered->Texture.get(), nullptr, &target);
        }
        // Advances for empty and failed lines as well, so the lines below keep their places.
        top += lineHeight;
    }
}

void SdlTextRenderer::EndFrame() {
    // Erasing comes before the marks are cleared; the other way round every line would be dropped.
    std::erase_if(_lines, [](const auto& entry) { return !entry.second.Drawn; });
    for (auto& [key, line] : _lines)
        line.Drawn = false;
}

} // namespace quelvar::platform
