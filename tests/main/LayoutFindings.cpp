/*
 * Walks the widget tree of a laid-out interface depth first and collects a finding for each place
 * where a layout rule breaks. CheckLayout makes one Walk and hands it the root's layers in turn;
 * Visit drops a subtree that is hidden or faded out, runs the checks that suit the widget's type,
 * then descends with the path grown by the child's name. Text sizes come from the renderer passed
 * in, and boxes are compared in screen coordinates. Findings gather inside the walk in the order
 * they are met, and Describe turns them into printable lines.
 */
#include "main/LayoutFindings.h"

#include "platform/render/RichText.h"
#include "platform/ui/FadedGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <optional>

namespace quelvar::testing {

using namespace quelvar::platform;

namespace {

// Rounding of measured text and placed widgets.
constexpr float SLACK = 1.0f;
// A fraction of the picture's own ratio: a 100x50 picture drawn at 104x50 is off by 0.04 and
// passes, at 106x50 it is off by 0.06 and is reported.
constexpr float ASPECT_TOLERANCE = 0.05f;

// Doubled braces print as literal ones, so a rectangle reads like {10,20 200x40}.
std::string RectText(const Rect& rect) {
    return fmt::format("{{{},{} {}x{}}}", rect.X, rect.Y, rect.Width, rect.Height);
}

// Shown to a player: visible with its ancestors and not faded out by a group above.
bool Seen(const Widget& widget) {
    // Starts at the widget itself, so its own flag counts, and so does its own alpha if it is a
    // group. A group at alpha 0.1 still counts as shown.
    for (const Widget* at = &widget; at; at = at->Parent()) {
        if (!at->Visible) return false;
        if (const auto* group = dynamic_cast<const FadedGroup*>(at); group && group->Alpha <= 0) return false;
    }
    return true;
}

// Starts at the parent: a scroll view does not count as inside itself, so its own frame is still
// held to the canvas.
bool InsideScrollView(const Widget& widget) {
    for (const Widget* at = widget.Parent(); at; at = at->Parent())
        if (dynamic_cast<const ScrollView*>(at)) return true;
    return false;
}

// Where the label's lines are drawn on the screen, or none for a label that shows nothing.
std::optional<Rect> TextBox(const Label& label, IRenderer& renderer) {
    if (label.Text.empty() || label.Style.Color.A == 0) return std::nullopt;
    // Markup tags take no room on the screen, so they are removed before measuring.
    const std::string shown = label.RichText ? StripRichText(label.ShownText()) : label.ShownText();
    const Size size = renderer.MeasureText(shown, label.Style);
    const Rect area = label.ScreenRect();
    // The box starts at the area's top left corner and moves by the room left over. Text 120 wide
    // in an area of 200 moves 40 when centred and 80 when right-aligned; text 240 wide, centred,
    // moves by -20 and spills out on both sides.
    Rect box{area.X, area.Y, size.Width, size.Height};
    if (label.Style.Horizontal == HorizontalAlignment::Center) box.X += (area.Width - size.Width) / 2;
    if (label.Style.Horizontal == HorizontalAlignment::Right) box.X += area.Width - size.Width;
    if (label.Style.Vertical == VerticalAlignment::Middle) box.Y += (area.Height - size.Height) / 2;
    if (label.Style.Vertical == VerticalAlignment::Bottom) box.Y += area.Height - size.Height;
    return box;
}

// The boxes must share more than SLACK on both axes. If one ends at x 100 and the other starts at
// 99, they count as apart; starting at 98 they overlap when their heights do too.
bool Overlap(const Rect& a, const Rect& b) {
    return a.X + SLACK < b.X + b.Width && b.X + SLACK < a.X + a.Width && a.Y + SLACK < b.Y + b.Height &&
           b.Y + SLACK < a.Y + a.Height;
}

class Walk {
public:
    explicit Walk(IRenderer& renderer) : _renderer(renderer) {}

    void Visit(const Widget& widget, const std::string& path) {
        // Returning here also skips the children, which could not be seen either.
        if (!Seen(widget)) return;
        CheckOnCanvas(widget, path);
        if (const auto* label = dynamic_cast<const Label*>(&widget)) CheckText(*label, path);
        if (const auto* view = dynamic_cast<const ScrollView*>(&widget)) CheckScrollbar(*view, path);
        if (const auto* image = dynamic_cast<const Image*>(&widget)) CheckAspect(*image, path);
        CheckSiblingTexts(widget, path);
        // Counted afresh for each parent: three children named Row get the path ends Row, Row#1
        // and Row#2.
        std::map<std::string, int> seenNames;
        for (const auto& child : widget.Children()) {
            // Rows made from one template share a name; their place tells them apart.
            const int index = seenNames[child->Name]++;
            Visit(*child, path + "/" + child->Name + (index > 0 ? fmt::format("#{}", index) : ""));
        }
    }

    std::vector<LayoutFinding> Findings;

private:
    void Add(const std::string& path, const char* rule, std::string detail) {
        Findings.push_back({path, rule, std::move(detail)});
    }

    void CheckOnCanvas(const Widget& widget, const std::string& path) {
        const Rect area = widget.ScreenRect();
        // An empty rectangle covers no part of the canvas, and content of a scroll view may lie
        // outside it until scrolled to.
        if (area.Width <= 0 || area.Height <= 0 || InsideScrollView(widget)) return;
        if (area.X < -SLACK || area.Y < -SLACK || area.X + area.Width > REFERENCE_RESOLUTION.Width + SLACK ||
            area.Y + area.Height > REFERENCE_RESOLUTION.Height + SLACK)
            Add(path, "off canvas", RectText(area));
    }

    // The size measured is that of the text as shown, while the detail quotes the label's raw
    // text, markup included.
    void CheckText(const Label& label, const std::string& path) {
        const auto box = TextBox(label, _renderer);
        if (!box) return;
        const Rect area = label.ScreenRect();
        if (box->Width > area.Width + SLACK)
            Add(path, "text too wide",
                fmt::format("{} px in {}: \"{}\"", box->Width, area.Width, label.Text));
        if (!label.AutoHeight && box->Height > area.Height + SLACK)
            Add(path, "text too tall",
                fmt::format("{} px in {}: \"{}\"", box->Height, area.Height, label.Text));
    }

    void CheckScrollbar(const ScrollView& view, const std::string& path) {
        // An axis counts only when it is both enabled on the view and in need of scrolling.
        const bool scrolls = (view.Vertical && view.NeedsScrolling(ScrollAxis::Vertical)) ||
                             (view.Horizontal && view.NeedsScrolling(ScrollAxis::Horizontal));
        if (!scrolls || !view.Parent()) return;
        // One shown slider beside the view is enough, whichever axis it serves; a view without a
        // parent has no siblings to search and was passed over above.
        for (const auto& sibling : view.Parent()->Children())
            if (dynamic_cast<const Slider*>(sibling.get()) && Seen(*sibling)) return;
        Add(path, "scrolls without a scrollbar",
            fmt::format("content {} in view {}", RectText(view.Content().Rect), RectText(view.Rect)));
    }

    void CheckAspect(const Image& image, const std::string& path) {
        if (!image.Sprite || !image.Sprite->Source) return;
        const Rect& source = *image.Sprite->Source;
        const Rect& area = image.Rect;
        // Guards the divisions below against a zero height or a zero source ratio.
        if (source.Width <= 0 || source.Height <= 0 || area.Width <= 0 || area.Height <= 0) return;
        // Equals 1 when the shape is kept at any scale: a 64x64 source in 128x128 gives 1, in
        // 128x120 about 1.07, which is reported.
        const float ratio = (area.Width / area.Height) / (source.Width / source.Height);
        if (std::abs(ratio - 1) > ASPECT_TOLERANCE)
            Add(path, "picture stretched",
                fmt::format("{}x{} picture in {}x{}", source.Width, source.Height, area.Width, area.Height));
    }

    // Each pair of shown sibling labels once, from their parent.
    void CheckSiblingTexts(const Widget& parent, const std::string& path) {
        // Boxes are kept beside their labels so that each text is measured once here, not once per
        // pair.
        std::vector<std::pair<const Label*, Rect>> texts;
        for (const auto& child : parent.Children()) {
            const auto* label = dynamic_cast<const Label*>(child.get());
            if (!label || !Seen(*label)) continue;
            if (const auto box = TextBox(*label, _renderer)) texts.emplace_back(label, *box);
        }
        // With j starting after i, three labels give the pairs 0-1, 0-2 and 1-2. The finding's
        // path names the earlier label and its detail the later one.
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                if (Overlap(texts[i].second, texts[j].second))
                    Add(path + "/" + texts[i].first->Name, "texts overlap",
                        fmt::format("with {}: \"{}\" / \"{}\"", texts[j].first->Name, texts[i].first->Text,
                                    texts[j].first->Text));
    }

    // Held by reference, so the renderer must outlive the walk.
    IRenderer& _renderer;
};

} // namespace

std::vector<LayoutFinding> CheckLayout(const UiRoot& root, IRenderer& renderer) {
    Walk walk(renderer);
    for (const auto& layer : root.Layers().Children())
        walk.Visit(*layer, layer->Name);
    return walk.Findings;
}

std::string Describe(const std::vector<LayoutFinding>& findings) {
    // No findings give an empty string.
    std::string text;
    for (const auto& finding : findings)
        text += fmt::format("  {}: {} ({})\n", finding.Path, finding.Rule, finding.Detail);
    return text;
}

} // namespace quelvar::testing
