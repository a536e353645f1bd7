/*
 * Checks the widgets an event window stacks: a line with an amount and an icon, a picture with an
 * alignment, and a text that grows. Each test builds a widget directly, without a scene or a
 * campaign. Bad enum values are tested too, including what has already changed when the exception
 * is thrown.
 */
#include "station/event/EventContent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

// Shown is kept apart from Text because a hidden line still gets its text: 0.0005 writes "+0.0005"
// and hides the line.
struct IconLineCase {
    const char* Name;
    ETextIconContentType Type;
    float Amount;
    const char* Text;
    bool Shown;
};

class IconLineTest : public ::testing::TestWithParam<IconLineCase> {};

const Sprite ICON{static_cast<TextureId>(7), std::nullopt};

} // namespace

TEST_P(IconLineTest, ShowsTheSignedAmount) {
    const auto& line = GetParam();
    TextIconContent content("Line", 600);
    content.SetTextAndIcon(line.Type, line.Amount, ICON);
    EXPECT_EQ(content.TextLabel().Text, line.Text);
    EXPECT_EQ(content.Visible, line.Shown);
    EXPECT_EQ(content.Icon().Sprite->Texture, ICON.Texture);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, IconLineTest,
    ::testing::Values(
        IconLineCase{"OneUnitShowsTheSignAlone", ETextIconContentType::ADDITION, 1.0f, "+", true},
        IconLineCase{"NearOneCountsAsOne", ETextIconContentType::SUBTRACTION, 1.0008f, "-", true},
        IconLineCase{"JustBeyondOneShowsTheAmount", ETextIconContentType::ADDITION, 1.002f, "+1.002", true},
        IconLineCase{"AFraction", ETextIconContentType::ADDITION, 2.5f, "+2.5", true},
        IconLineCase{"ALoss", ETextIconContentType::SUBTRACTION, 4.0f, "-4", true},
        IconLineCase{"NoKindNoSign", ETextIconContentType::NONE, 3.0f, "3", true},
        IconLineCase{"ATinyAmountHidesTheLine", ETextIconContentType::ADDITION, 0.0005f, "+0.0005", false},
        IconLineCase{"NothingHidesTheLine", ETextIconContentType::SUBTRACTION, 0.0f, "-0", false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(EventContentTest, ABadKindOrAlignmentIsRefusedAfterThePictureWasSet) {
    TextIconContent line("Line", 600);
    EXPECT_THROW(line.SetTextAndIcon(static_cast<ETextIconContentType>(3), 2.0f, ICON), std::out_of_range);
    // The icon is set before the kind is checked, so the refused call still leaves its picture
    // behind.
    EXPECT_EQ(line.Icon().Sprite->Texture, ICON.Texture);

    SpriteContent picture("Picture", 600);
    picture.SetSprite(ICON, ESpriteAlign::RIGHT);
    EXPECT_EQ(picture.HorizontalLayoutGroup().HorizontalAlign, HorizontalAlignment::Right);
    // Caught by hand because the message is checked as well as the type.
    try {
        picture.SetSprite(Sprite{static_cast<TextureId>(9), std::nullopt}, static_cast<ESpriteAlign>(5));
        FAIL() << "a bad alignment is refused";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "align");
    }
    // The picture has moved on from texture 7 to 9 although the call threw: a refused alignment
    // does not undo it.
    EXPECT_EQ(picture.Picture().Sprite->Texture, static_cast<TextureId>(9));
}

TEST(EventContentTest, AppendedTextIsSetOffByAnEmptyLine) {
    TextContent text("Text", 600);
    text.AppendText("First");
    text.AppendText("Second");
    EXPECT_EQ(text.CurrentText(), "First\n\nSecond");
}
