#include "core/flow/ScreenWidgets.h"

#include "core/flow/LocalizedText.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

using namespace platform;

Image& AddBackground(Widget& layer) {
    auto& background = layer.AddChild<Image>("Background", Rect{0, 0, layer.Rect.Width, layer.Rect.Height});
    background.Color = SCREEN_BACKGROUND;
    return background;
}

Label& AddText(SceneObject& owner, Widget& parent, std::string name, Rect rect, std::string term,
               int fontSize) {
    auto& label = parent.AddChild<Label>(std::move(name), rect);
    label.Style.FontSize = fontSize;
    label.Style.Horizontal = HorizontalAlignment::Center;
    label.Style.Vertical = VerticalAlignment::Middle;
    owner.AddComponent<LocalizedText>(Weak<Label>(&label), std::move(term));
    return label;
}

} // namespace quelvar
