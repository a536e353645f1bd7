#include "frontend/tooltips/TooltipPanelWidget.h"

#include "platform/ui/Image.h"

namespace quelvar {

using namespace platform;

namespace {

// The label takes its height first, children being laid out before their parent.
class FittedPanel : public Image {
public:
    using Image::Image;
    Label* Text = nullptr;

protected:
    void LayoutSelf(IRenderer& renderer) override {
        Image::LayoutSelf(renderer);
        if (Text) Rect.Height = Text->Rect.Height + 2 * TOOLTIP_PADDING;
    }
};

} // namespace

Label& AddTooltipPanel(Widget& layer, const std::string& name, Widget*& panel) {
    auto& image = layer.AddChild<FittedPanel>(name, TOOLTIP_PANEL);
    image.Color = TOOLTIP_PANEL_COLOR;
    image.Visible = false;
    // A panel over a prop must not take the prop's taps.
    image.BlocksPointer = false;
    auto& label = image.AddChild<Label>(
        "Text", Rect{TOOLTIP_PADDING, TOOLTIP_PADDING, TOOLTIP_PANEL.Width - 2 * TOOLTIP_PADDING, 0});
    label.Style.FontSize = TOOLTIP_FONT_SIZE;
    label.AutoHeight = true;
    label.Wrap = true;
    label.RichText = true;
    label.Style.Color = TOOLTIP_TEXT_COLOR;
    image.Text = &label;
    panel = &image;
    return label;
}

} // namespace quelvar
