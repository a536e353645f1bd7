/*
 * Stands in for a real renderer by handing out texture ids, estimating text sizes and returning a
 * preset picture for frame reads. Loaded ids count up and created ones count down, so the two
 * kinds stay apart. Only created ids are tracked as live.
 */
#include "platform/render/HeadlessRenderer.h"

#include <algorithm>

namespace quelvar::platform {

namespace {
// Near the default font's average advance and line height, so layouts come out alike.
constexpr float GLYPH_WIDTH_PER_SIZE = 0.55f;
constexpr float LINE_HEIGHT_PER_SIZE = 1.17f;

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte "é" counts
// once.
size_t CodePoints(std::string_view text) {
    return static_cast<size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
} // namespace

TextureId HeadlessRenderer::LoadTexture(const std::filesystem::path& path) {
    // Ids after the placeholder's, one per path.
    const auto next =
        static_cast<TextureId>(static_cast<size_t>(TextureId::Placeholder) + _idsByPath.size() + 1);
    // A known path keeps its first id and the new one is discarded. Entries are never removed, so
    // the map's size yields a fresh id.
    return _idsByPath.try_emplace(path.string(), next).first->second;
}

TextureId HeadlessRenderer::CreateTexture(const PixelBuffer&) {
    const auto id = _nextCreatedId--;
    _createdTextures.insert(id);
    return static_cast<TextureId>(id);
}

void HeadlessRenderer::DestroyTexture(TextureId texture) {
    _createdTextures.erase(static_cast<std::uint32_t>(texture));
}

PixelBuffer HeadlessRenderer::ReadBackFrame(int width, int height) {
    return ScalePixels(_framePicture, width, height);
}

PixelBuffer HeadlessRenderer::CaptureFrame(int width, int height,
                                           const std::function<void(IRenderer&)>& draw) {
    draw(*this);
    return ReadBackFrame(width, height);
}

Size HeadlessRenderer::MeasureText(std::string_view text, const TextStyle& style) {
    const auto lines = SplitLines(text);
    size_t longest = 0;
    for (auto line : lines)
        longest = std::max(longest, CodePoints(line));
    const auto size = static_cast<float>(style.FontSize);
    // The longest line sets the width: lines of 4 and 2 characters at size 20 and spacing 1
    // measure 44 by 46.8.
    return {static_cast<float>(longest) * size * GLYPH_WIDTH_PER_SIZE,
            static_cast<float>(lines.size()) * size * LINE_HEIGHT_PER_SIZE * style.LineSpacing};
}

} // namespace quelvar::platform
