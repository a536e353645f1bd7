#pragma once

#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widget.h"

#include <string>

namespace quelvar {

namespace platform {
class SceneObject;
}

// Sort orders of the flow's interface layers: the scenes' own screens, the
// click catcher over them, the loading curtain over everything, and the
// opening's loading screen over the curtain, so that it shows while the
// first transition covers the menu's arrival.
namespace ScreenLayers {
inline constexpr int SCENE = 0;
inline constexpr int POSTER = 10;
inline constexpr int RAYCAST_CATCHER = 500;
// Station windows lie over the catcher, so only a tap beside the open one reaches it.
inline constexpr int WINDOWS = 600;
inline constexpr int LOADING_OBSCURER = 1000;
inline constexpr int OPENING_LOADING_SCREEN = 1100;
} // namespace ScreenLayers

inline constexpr platform::Color SCREEN_BACKGROUND{12, 16, 32, 255};
inline constexpr platform::Color BUTTON_COLOR{60, 70, 110, 255};

platform::Image& AddBackground(platform::Widget& layer);
// A centred label that the object keeps in the current language.
platform::Label& AddText(platform::SceneObject& owner, platform::Widget& parent, std::string name,
                         platform::Rect rect, std::string term, int fontSize);
// A plain button labelled by a term, its label filling it.
platform::Button& AddTextButton(platform::SceneObject& owner, platform::Widget& parent, std::string name,
                                platform::Rect rect, std::string term, int fontSize = 40);

// A label showing the text as it is given.
platform::Label& AddLabel(platform::Widget& parent, std::string name, platform::Rect rect, std::string text,
                          const platform::TextStyle& style);
// The same style at another size, for the few labels of a screen that differ only so.
constexpr platform::TextStyle Sized(platform::TextStyle style, int fontSize) {
    style.FontSize = fontSize;
    return style;
}
// A button of one colour, its label filling it, centred both ways.
platform::Button& AddButton(platform::Widget& parent, std::string name, platform::Rect rect,
                            platform::Color colour, std::string text, platform::TextStyle style);

// How a screen's toggles look: their colour, and their checkmark's colour and rectangle within a
// toggle of the given size.
struct ToggleLook {
    platform::Color Colour;
    platform::Color CheckColour;
    platform::Rect (*Check)(platform::Rect toggle);
};
// A checkmark drawn as a bar along the toggle's bottom edge.
platform::Rect BottomBarCheck(platform::Rect toggle);
// A toggle that joins the group when there is one. Its checkmark lets the pointer through, so a
// tap on the shown checkmark still switches the toggle.
platform::Toggle& AddToggle(platform::Widget& parent, std::string name, platform::Rect rect,
                            const ToggleLook& look, platform::ToggleGroup* group = nullptr);

} // namespace quelvar
