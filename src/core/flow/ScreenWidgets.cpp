/*
 * Small factories that create a widget under a parent, style it and return a reference for further
 * changes. Texts given as terms go through AddText, which also needs a scene object to carry the
 * LocalizedText component; fixed strings go through AddLabel, which doesn't. Both button helpers
 * build on these, with a child label placed at 0, 0 in the button's own size.
 */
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
    // The component sits on the owner while the label sits in the widget tree, so it gets only a
    // weak reference. An owner with several texts carries one such component for each.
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

Label& AddLabel(Widget& parent, std::string name, Rect rect, std::string text, const TextStyle& style) {
    auto& label = parent.AddChild<Label>(std::move(name), rect);
    label.Text = std::move(text);
    label.Style = style;
    return label;
}

Button& AddButton(Widget& parent, std::string name, Rect rect, Color colour, std::string text,
                  TextStyle style) {
    auto& button = parent.AddChild<Button>(std::move(name), rect);
    button.Color = colour;
    // The style is a copy, so overriding its alignment leaves the caller's untouched.
    style.Horizontal = HorizontalAlignment::Center;
    style.Vertical = VerticalAlignment::Middle;
    AddLabel(button, "Text", Rect{0, 0, rect.Width, rect.Height}, std::move(text), style);
    return button;
}

Rect BottomBarCheck(Rect toggle) {
    constexpr float BAR_HEIGHT = 8;
    // A toggle of 300 by 90 gives {0, 82, 300, 8}; its own position is left out because the result
    // is relative to the toggle.
    return {0, toggle.Height - BAR_HEIGHT, toggle.Width, BAR_HEIGHT};
}

Toggle& AddToggle(Widget& parent, std::string name, Rect rect, const ToggleLook& look, ToggleGroup* group) {
    auto& toggle = parent.AddChild<Toggle>(std::move(name), rect);
    toggle.Color = look.Colour;
    // Check gets the toggle's rectangle as placed in the parent but must return one within the
    // toggle.
    auto& check = toggle.AddChild<Image>("Checkmark", look.Check(rect));
    check.Color = look.CheckColour;
    check.BlocksPointer = false;
    toggle.Checkmark = &check;
    if (group) toggle.SetGroup(group);
    return toggle;
}

} // namespace quelvar
