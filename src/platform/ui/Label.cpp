/*
 * Lays out and draws text, plain or with tags. Layout breaks the text into lines and stores the
 * result together with the text it came from; drawing then reads it back through ShownText. Plain
 * text goes to the renderer in one call, after eight offset copies if its material has an outline,
 * while rich text is placed run by run. Both take the tint of the nearest button above.
 */
#include "platform/ui/Label.h"

#include "platform/render/FontMaterial.h"
#include "platform/render/IRenderer.h"
#include "platform/render/RichText.h"
#include "platform/ui/Button.h"

#include <numeric>
#include <utility>

namespace quelvar::platform {

namespace {

float Width(IRenderer& renderer, const std::string& text, const TextStyle& style, bool richText) {
    // Tags are dropped only for measuring; they stay in the wrapped text, where DrawRichText still
    // needs them.
    return renderer.MeasureText(richText ? StripRichText(text) : text, style).Width;
}

void WrapLine(IRenderer& renderer, std::string_view line, const TextStyle& style, float width, bool richText,
              std::string& out) {
    // Holds the line being filled. If "aa bb" fits and "aa bb cc" does not, "aa bb" and a break go
    // to the output and "cc" starts the next line.
    std::string current;
    size_t start = 0;
    // The <= gives an empty last word after a trailing space, so that space is kept when it fits.
    while (start <= line.size()) {
        size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        const std::string_view word = line.substr(start, end - start);
        std::string candidate = current.empty() ? std::string(word) : current + ' ' + std::string(word);
        // A word alone on its line is accepted unmeasured, as there is no space to break it at.
        if (!current.empty() && Width(renderer, candidate, style, richText) > width) {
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

constexpr Color UNTINTED{255, 255, 255, 255};

// A label on a button that cannot be used dims with the button's fill, so a locked button's
// text does not read as ready.
Color ButtonTint(const Widget& label) {
    // The nearest button decides and the search stops there, whatever buttons lie further up.
    for (const Widget* at = label.Parent(); at; at = at->Parent())
        if (const auto* button = dynamic_cast<const Button*>(at))
            return button->IsInteractableInHierarchy() ? UNTINTED : Button::DISABLED_TINT;
    return UNTINTED;
}

} // namespace

std::string WrapText(IRenderer& renderer, std::string_view text, const TextStyle& style, float width,
                     bool richText) {
    std::string wrapped;
    const auto lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) wrapped += '\n';
        WrapLine(renderer, lines[i], style, width, richText, wrapped);
    }
    return wrapped;
}

void Label::LayoutSelf(IRenderer& renderer) {
    _wrapped = Wrap ? WrapText(renderer, Text, Style, Rect.Width, RichText) : Text;
    // Set before the height is measured, because ShownText returns the new breaks only when this
    // matches Text. A change of width or style alone keeps the old breaks until the next layout.
    _wrappedFrom = Text;
    if (AutoHeight)
        Rect.Height =
            Text.empty()
                ? 0.0f
                : renderer.MeasureText(RichText ? StripRichText(ShownText()) : ShownText(), Style).Height;
}

void Label::DrawSelf(IRenderer& renderer, const platform::Rect& screenRect, float alpha) const {
    if (Text.empty()) return;
    if (RichText) {
        DrawRichText(renderer, screenRect, alpha);
        return;
    }
    TextStyle style = Style;
    const Color tint = ButtonTint(*this);
    if (Material && Material->OutlineWidth > 0) {
        // The outline is the text drawn around the face in every direction.
        TextStyle outline = Style;
        // The outline takes on the text's own alpha as well: a style alpha of 128 in a group at
        // 0.5 leaves it about a quarter of its strength.
        outline.Color =
            (Material->OutlineColor * tint).Faded(alpha * static_cast<float>(Style.Color.A) / 255.0f);
        const float width = Material->OutlineWidth;
        if (outline.Color.A > 0)
            for (const auto& [dx, dy] :
                 {std::pair{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}})
                renderer.DrawText(
                    ShownText(),
                    screenRect.MovedBy({static_cast<float>(dx) * width, static_cast<float>(dy) * width}),
                    outline);
    }
    if (Material) style.Color = style.Color * Material->FaceColor;
    // Faded last, after the material and the button tint are multiplied in.
    style.Color = (style.Color * tint).Faded(alpha);
    if (style.Color.A > 0) renderer.DrawText(ShownText(), screenRect, style);
}

// Run by run, each in its own colour and weight, lines aligned as a whole.
void Label::DrawRichText(IRenderer& renderer, const platform::Rect& screenRect, float alpha) const {
    const auto lines = ParseRichText(ShownText(), Style.Color, Style.Bold);
    const Color tint = ButtonTint(*this);
    // One height, measured in the label's base style, serves all lines, so bold runs do not change
    // the spacing.
    const float lineHeight = renderer.MeasureText("A", Style).Height;
    const float total = lineHeight * static_cast<float>(lines.size());
    float y = screenRect.Y;
    // Three lines of 20 in a rectangle 100 high start 20 down when centred and 40 down at the
    // bottom.
    if (Style.Vertical == VerticalAlignment::Middle) y += (screenRect.Height - total) / 2;
    if (Style.Vertical == VerticalAlignment::Bottom) y += screenRect.Height - total;
    for (const auto& line : lines) {
        // All runs are measured before any is drawn, since the line's start depends on its whole
        // width.
        std::vector<float> widths;
        for (const auto& run : line) {
            TextStyle style = Style;
            style.Bold = run.Bold;
            widths.push_back(renderer.MeasureText(run.Text, style).Width);
        }
        const float lineWidth = std::accumulate(widths.begin(), widths.end(), 0.0f);
        float x = screenRect.X;
        if (Style.Horizontal == HorizontalAlignment::Center) x += (screenRect.Width - lineWidth) / 2;
        if (Style.Horizontal == HorizontalAlignment::Right) x += screenRect.Width - lineWidth;
        for (size_t i = 0; i < line.size(); ++i) {
            TextStyle style = Style;
            style.Bold = line[i].Bold;
            // The label's own alpha fades every run.
            style.Color = (line[i].Tint * tint).Faded(alpha * static_cast<float>(Style.Color.A) / 255.0f);
            // The alignment is already in x and y, so each run is drawn from the top left of its
            // own box.
            style.Horizontal = HorizontalAlignment::Left;
            style.Vertical = VerticalAlignment::Top;
            if (style.Color.A > 0) renderer.DrawText(line[i].Text, {x, y, widths[i], lineHeight}, style);
            // Advances past fully transparent runs too, so they still take up their room.
            x += widths[i];
        }
        y += lineHeight;
    }
}

} // namespace quelvar::platform
