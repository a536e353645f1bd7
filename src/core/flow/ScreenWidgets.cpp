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

Button& AddTextButton(SceneObject& owner, Widget& parent, std::string name, Rect rect, std::string term,
                      int fontSize) {
    auto& button = parent.AddChild<Button>(std::move(name), rect);
    button.Color = BUTTON_COLOR;
    AddText(owner, button, "Text", Rect{0, 0, rect.Width, rect.Height}, std::move(term), fontSize);
    return button;
}

} // namespace quelvar
