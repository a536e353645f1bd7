/*
 * Builds toggles and buttons through the helper functions and checks the resulting widgets: their
 * layout, their style and which of them receives a tap.
 */
#include "core/flow/ScreenWidgets.h"

#include "platform/ui/UiRoot.h"

#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::platform;

namespace {
constexpr Color RED{200, 30, 30, 255};
constexpr Color GREEN{30, 200, 30, 255};
} // namespace

TEST(ScreenWidgets, ATapOnTheShownCheckmarkReachesTheToggle) {
    UiRoot root;
    auto& layer = root.AddLayer("Window", 0);
    auto& group = layer.AddChild<ToggleGroup>("Group", Rect{0, 0, 400, 90});
    const ToggleLook look{RED, GREEN, BottomBarCheck};
    auto& grouped = AddToggle(group, "Grouped", Rect{0, 0, 200, 90}, look, &group);
    // Given no group, so switching it on leaves the grouped toggle alone.
    auto& free = AddToggle(layer, "Free", Rect{0, 200, 200, 90}, look);
    ASSERT_EQ(group.ActiveToggle(), nullptr);

    grouped.SetIsOn(true);
    EXPECT_EQ(group.ActiveToggle(), &grouped);
    free.SetIsOn(true);
    const auto* check = free.Checkmark.Get();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->Visible);
    // The bar lies along the toggle's bottom edge: the last 8 of its 90.
    EXPECT_EQ(check->Rect, (Rect{0, 82, 200, 8}));
    // The toggle starts at y 200 and its bar at 82 within it, so the bar covers 282 to 290 on the
    // layer. The point at 286 lies on the bar, yet the hit must be the toggle.
    Widget* hit = root.HitTest({100, 286});
    ASSERT_EQ(hit, &free) << "the checkmark took the tap";
    hit->Tap();
    EXPECT_FALSE(free.IsOn());
}

TEST(ScreenWidgets, AButtonCentresItsLabelWhateverItsStyle) {
    UiRoot root;
    auto& layer = root.AddLayer("Window", 0);
    // Sets no alignment, so the centring checked below has to come from AddButton.
    const TextStyle style{.FontSize = 30, .Color = GREEN, .Bold = true};
    auto& button = AddButton(layer, "Ok", Rect{40, 50, 300, 90}, RED, "OK", style);
    EXPECT_EQ(button.Color, RED);
    ASSERT_EQ(button.Children().size(), 1u);
    auto* label = dynamic_cast<Label*>(button.Children().front().get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Name, "Text");
    EXPECT_EQ(label->Text, "OK");
    // The label's position is relative to the button: it starts at 0, 0 and fills the full 300 by
    // 90.
    EXPECT_EQ(label->Rect, (Rect{0, 0, 300, 90}));
    EXPECT_EQ(label->Style.FontSize, 30);
    EXPECT_EQ(label->Style.Color, GREEN);
    EXPECT_TRUE(label->Style.Bold);
    EXPECT_EQ(label->Style.Horizontal, HorizontalAlignment::Center);
    EXPECT_EQ(label->Style.Vertical, VerticalAlignment::Middle);
}
