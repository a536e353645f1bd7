/*
 * Assembles the share screen under a parent object: a UI layer with the window, its captions and
 * menus, the microblog manager if its keys exist, and the manager that drives the flows. The
 * window is built first because the later steps dereference its widgets. It stays hidden until
 * ShareAdventure is called on the returned manager.
 */
#include "sharing/share/ShareScreen.h"

#include "core/flow/ScreenWidgets.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiLayer.h"
#include "sharing/microblog/API.h"
#include "sharing/microblog/TwitterManager.h"
#include "sharing/share/GIFPreviewWindow.h"
#include "sharing/share/Share2SocialsManager.h"

#include <memory>
#include <utility>

namespace quelvar {

using namespace platform;

namespace {

constexpr Rect WINDOW_RECT{560, 240, 800, 560};
constexpr Color WINDOW_COLOR{20, 24, 44, 245};
constexpr Color MENU_COLOR{34, 40, 70, 255};
constexpr Color OFF_TEXT_COLOR{150, 150, 165, 255};

Label& Caption(SceneObject& owner, Button& button, const char* term) {
    button.Color = BUTTON_COLOR;
    return AddText(owner, button, "Text", {0, 0, button.Rect.Width, button.Rect.Height}, term, 22);
}

// A service without its keys: its button looks off, and a line in place of its bar says why.
void ShowServiceOff(SceneObject& owner, Label& caption, Slider& bar, const char* name, const char* term) {
    caption.Style.Color = OFF_TEXT_COLOR;
    bar.Visible = false;
    // Added to the bar's parent so that the bar's coordinates apply. For the bar at Y = 410 the
    // line covers 396 to 446 and for the one at 460 it covers 446 to 496, so two disabled services
    // fit without overlapping.
    auto& line =
        AddText(owner, *bar.Parent(), name, {bar.Rect.X, bar.Rect.Y - 14, bar.Rect.Width, 50}, term, 20);
    // A longer language's sentence takes a second line.
    line.Wrap = true;
    line.Style.Horizontal = HorizontalAlignment::Left;
    line.Style.Color = OFF_TEXT_COLOR;
}

// The text and PIN menus lie over the picture: a backdrop under their widgets, and captions.
void DressMenu(SceneObject& owner, Widget& menu, Button& confirm, Button& cancel) {
    auto& backdrop = menu.AddChild<Image>("Backdrop", Rect{0, 0, menu.Rect.Width, menu.Rect.Height});
    backdrop.Color = MENU_COLOR;
    // Build has already created the menu's fields and buttons, so the backdrop is added after them
    // and needs the negative order to lie behind.
    backdrop.SetSortOrder(-1);
    Caption(owner, confirm, "SHARE_CONFIRM");
    Caption(owner, cancel, "SHARE_CANCEL");
}

} // namespace

Share2SocialsManager& AddShareScreen(SceneObject& parent, int layerOrder, ShareScreenLinks links) {
    auto& object = parent.CreateChild("ShareWindow");
    auto& layer = object.AddComponent<UiLayer>("ShareWindow", layerOrder).Root();
    auto& canvas = layer.AddChild<Widget>("Window", WINDOW_RECT);
    auto& background =
        canvas.AddChild<Image>("Background", Rect{0, 0, WINDOW_RECT.Width, WINDOW_RECT.Height});
    background.Color = WINDOW_COLOR;
    auto& window = object.AddComponent<GIFPreviewWindow>();
    // Fills in the button, slider and menu pointers used from here on, and leaves the canvas
    // hidden.
    window.Build(canvas);
    Caption(object, *window.SaveButton, "SHARE_SAVE");
    auto& social = Caption(object, *window.FacebookButton, "SHARE_SOCIAL");
    auto& microblog = Caption(object, *window.TwitterButton, "SHARE_MICROBLOG");
    if (!links.Keys.ImageHostAvailable())
        ShowServiceOff(object, social, *window.FacebookSlider, "FacebookOff", "SHARE_SOCIAL_OFF");
    if (!links.Keys.MicroblogAvailable())
        ShowServiceOff(object, microblog, *window.TwitterSlider, "TwitterOff", "SHARE_MICROBLOG_OFF");
    DressMenu(object, *window.TwitterTextMenu, *window.TextConfirmButton, *window.TextCancelButton);
    DressMenu(object, *window.TwitterPinMenu, *window.PinConfirmButton, *window.PinCancelButton);
    auto& close = canvas.AddChild<Button>("Close", Rect{620, 500, 160, 44});
    Caption(object, close, "SHARE_CLOSE");

    // Stays null without the keys; Share2SocialsManager then keeps the microblog button off.
    TwitterManager* twitter = nullptr;
    if (links.Keys.MicroblogAvailable()) {
        twitter = &object.AddComponent<TwitterManager>();
        twitter->Configure(
            std::make_shared<API>(MicroblogHosts{links.Keys.MicroblogApiHost, links.Keys.MicroblogUploadHost,
                                                 links.Keys.CaFile}),
            links.Keys.MicroblogConsumerKey, links.Keys.MicroblogConsumerSecret, links.Account);
    }
    auto& share = object.AddComponent<Share2SocialsManager>();
    // The values are matched by position to the fields of Links, so their order must follow that
    // struct. The keys are moved away here, so every other read of links.Keys has to come earlier.
    share.Configure(
        {links.Data, twitter, &window, std::move(links.Keys), std::move(links.UnlockAchievement)});
    // Closing only hides the window; running flows go on, and the file is kept or deleted when the
    // manager is destroyed. The weak reference makes a click after that do nothing.
    close.OnClick.AddListener([target = Weak<Share2SocialsManager>(&share)] {
        if (auto* found = target.Get()) found->Hide();
    });
    return share;
}

} // namespace quelvar
