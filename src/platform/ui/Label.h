#pragma once

#include "platform/render/TextStyle.h"
#include "platform/ui/Widget.h"

#include <string>

namespace quelvar::platform {

class FontMaterial;

// Text aligned inside the widget's rectangle. It lets the pointer through. With wrapping,
// lines are broken between words to fit the width; with auto height, the rectangle's height
// follows the text at each layout.
class Label : public Widget {
public:
    using Widget::Widget;

    std::string Text;
    TextStyle Style;
    bool Wrap = false;
    bool AutoHeight = false;
    // Draws the tags "<color=...>", "</color>", "<b>" and "</b>" instead of showing them.
    bool RichText = false;
    // None draws the text in its style's colour alone.
    const FontMaterial* Material = nullptr;

    // The text with the line breaks of the last layout; the text itself when it changed since.
    const std::string& ShownText() const { return _wrappedFrom == Text ? _wrapped : Text; }

protected:
    void LayoutSelf(IRenderer& renderer) override;
    void DrawSelf(IRenderer& renderer, const platform::Rect& screenRect, float alpha) const override;

private:
    void DrawRichText(IRenderer& renderer, const platform::Rect& screenRect, float alpha) const;

    std::string _wrapped;
    std::string _wrappedFrom;
};

// The text with line breaks between words wherever a line would be wider than the width; a
// word wider than the width keeps a line of its own.
// A rich text is measured without its tags.
std::string WrapText(IRenderer& renderer, std::string_view text, const TextStyle& style, float width,
                     bool richText = false);

} // namespace quelvar::platform
