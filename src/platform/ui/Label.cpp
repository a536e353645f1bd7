#include "platform/ui/Label.h"

#include "platform/render/IRenderer.h"

namespace quelvar::platform {

namespace {

void WrapLine(IRenderer& renderer, std::string_view line, const TextStyle& style, float width,
              std::string& out) {
    std::string current;
    size_t start = 0;
    while (start <= line.size()) {
        size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        const std::string_view word = line.substr(start, end - start);
        std::string candidate = current.empty() ? std::string(word) : current + ' ' + std::string(word);
        if (!current.empty() && renderer.MeasureText(candidate, style).Width > width) {
            out += current;
            out += '\n';
            current = std::string(word);
        } else {
            current = std::move(candidate);
        }
        start = end + 1;
    }
    out += current;
}

} // namespace

std::string WrapText(IRenderer& renderer, std::string_view text, const TextStyle& style, float width) {
    std::string wrapped;
    const auto lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) wrapped += '\n';
        WrapLine(renderer, lines[i], style, width, wrapped);
    }
    return wrapped;
}

void Label::LayoutSelf(IRenderer& renderer) {
    _wrapped = Wrap ? WrapText(renderer, Text, Style, Rect.Width) : Text;
    _wrappedFrom = Text;
    if (AutoHeight) Rect.Height = Text.empty() ? 0.0f : renderer.MeasureText(ShownText(), Style).Height;
}

void Label::DrawSelf(IRenderer& renderer, const platform::Rect& screenRect, float alpha) const {
    if (Text.empty()) return;
    TextStyle style = Style;
    style.Color = style.Color.Faded(alpha);
    if (style.Color.A > 0) renderer.DrawText(ShownText(), screenRect, style);
}

} // namespace quelvar::platform
