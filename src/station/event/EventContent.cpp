/*
 * Provides the building blocks of an event page: texts, pictures, and lines with an icon and an
 * amount. CreateContentWidget makes the widget for a content type, and FillContentWidget later
 * fills it by checking which widget class it has. Each widget sets its own height, either fixed in
 * its constructor or, for texts, taken from the label during layout.
 */
#include "station/event/EventContent.h"

#include "core/content/ContentManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "survival/items/IItem.h"
#include "survival/items/IItemStaticData.h"
#include "survival/items/Item.h"
#include "survival/items/ItemStaticData.h"
#include "survival/items/Resource.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace quelvar {

using namespace platform;

namespace {

constexpr Color TEXT_COLOUR{235, 235, 225, 255};
constexpr int TEXT_SIZE = 34;
constexpr int TOP_TEXT_SIZE = 44;
constexpr float ICON_LABEL_WIDTH = 240;
// Nonzero amounts below this size are written with an exponent by FormatIconAmount.
constexpr float SMALLEST_PLAIN_AMOUNT = 1e-5f;

// The width is fixed and the text wraps in it; the height starts at 0 and is left to AutoHeight.
Label& AddTextLabel(Widget& parent, float width, int fontSize) {
    auto& label = parent.AddChild<Label>("Text", platform::Rect{0, 0, width, 0});
    label.Style.FontSize = fontSize;
    label.Style.Color = TEXT_COLOUR;
    label.Wrap = true;
    label.AutoHeight = true;
    return label;
}

} // namespace

EventContent::EventContent(std::string name, float width)
    : Widget(std::move(name), platform::Rect{0, 0, width, 0}) {}

TextContent::TextContent(std::string name, float width)
    : EventContent(std::move(name), width), _textLabel(&AddTextLabel(*this, width, TEXT_SIZE)) {}

void TextContent::SetText(std::string text) {
    _textLabel->Text = std::move(text);
}

const std::string& TextContent::CurrentText() const {
    return _textLabel->Text;
}

// Paragraphs are parted by a blank line, but the first text gets none before it.
void TextContent::AppendText(std::string_view text) {
    if (!_textLabel->Text.empty()) _textLabel->Text += "\n\n";
    _textLabel->Text += text;
}

// Copies the label's height, since the widget itself was created with height 0 and would otherwise
// take up no room.
void TextContent::LayoutSelf(IRenderer&) {
    Rect.Height = _textLabel->Rect.Height;
}

TopTextContent::TopTextContent(std::string name, float width) : TextContent(std::move(name), width) {
    TextLabel().Style.FontSize = TOP_TEXT_SIZE;
    TextLabel().Style.Bold = true;
}

// The picture is created inside the layout group, so the group must be initialised before it.
SpriteContent::SpriteContent(std::string name, float width)
    : EventContent(std::move(name), width),
      _horizontalLayoutGroup(&AddChild<LayoutGroup>("Layout", platform::Rect{0, 0, width, PICTURE_HEIGHT},
                                                    LayoutAxis::Horizontal)),
      _image(&_horizontalLayoutGroup->AddChild<Image>("Picture",
                                                      platform::Rect{0, 0, PICTURE_HEIGHT, PICTURE_HEIGHT})) {
    Rect.Height = PICTURE_HEIGHT;
    _horizontalLayoutGroup->VerticalAlign = VerticalAlignment::Middle;
    _image->Color = {255, 255, 255, 255};
}

void SpriteContent::SetSprite(std::optional<Sprite> sprite, ESpriteAlign align) {
    _image->Sprite = std::move(sprite);
    switch (align) {
    case ESpriteAlign::LEFT:
        _horizontalLayoutGroup->HorizontalAlign = HorizontalAlignment::Left;
        return;
    case ESpriteAlign::CENTER:
        _horizontalLayoutGroup->HorizontalAlign = HorizontalAlignment::Center;
        return;
    case ESpriteAlign::RIGHT:
        _horizontalLayoutGroup->HorizontalAlign = HorizontalAlignment::Right;
        return;
    }
    // Reached only by a value outside the three cases, as each of them returns. The sprite has
    // already been replaced by then.
    throw std::out_of_range("align");
}

TextIconContent::TextIconContent(std::string name, float width)
    : EventContent(std::move(name), width),
      _row(&AddChild<LayoutGroup>("Row", platform::Rect{0, 0, width, ICON_SIZE}, LayoutAxis::Horizontal)),
      _iconImage(&_row->AddChild<Image>("Icon", platform::Rect{0, 0, ICON_SIZE, ICON_SIZE})),
      _textLabel(&_row->AddChild<Label>("Text", platform::Rect{0, 0, ICON_LABEL_WIDTH, ICON_SIZE})) {
    Rect.Height = ICON_SIZE;
    _row->Spacing = 16;
    _row->VerticalAlign = VerticalAlignment::Middle;
    _iconImage->Color = {255, 255, 255, 255};
    _textLabel->Style.FontSize = TEXT_SIZE;
    _textLabel->Style.Color = TEXT_COLOUR;
    _textLabel->Style.Vertical = VerticalAlignment::Middle;
}

void TextIconContent::SetTextAndIcon(ETextIconContentType type, float amount, Resource& resource) {
    _resource = &resource;
    SetTextAndIcon(type, amount, resource.Icon());
}

// Remembers the item and uses its journal icon; the overload taking a sprite does the rest.
void TextIconContent::SetTextAndIcon(ETextIconContentType type, float amount, IItem& item) {
    _item = &item;
    SetTextAndIcon(type, amount, item.BaseStaticData().IconJournal());
}

// The other amount overloads end here. An amount within the tolerance of 0 hides the whole line,
// so a change of nothing takes no line.
void TextIconContent::SetTextAndIcon(ETextIconContentType type, float amount, std::optional<Sprite> icon) {
    _iconImage->Sprite = std::move(icon);
    _type = type;
    _amount = amount;
    _textLabel->Text = FormatIconAmount(type, amount);
    // Needed when the widget is reused, because the damage overload hides the label.
    _textLabel->Visible = true;
    Visible = std::fabs(amount) > AMOUNT_TOLERANCE;
}

// Shows an icon without text. Only an Item has a damaged icon, so other kinds of item keep their
// journal icon even when damaged is set.
void TextIconContent::SetTextAndIcon(bool damaged, IItem& item) {
    _item = &item;
    const auto* durable = dynamic_cast<const Item*>(&item);
    _iconImage->Sprite =
        damaged && durable ? durable->StaticData().DamagedIcon() : item.BaseStaticData().IconJournal();
    _type = ETextIconContentType::NONE;
    _damaged = damaged;
    _textLabel->Visible = false;
    Visible = true;
}

// CHOICE has no widget here and gives null, as does an unknown type, so callers must check the
// result. The parent holds the new widget; the returned pointer is only a view of it.
EventContent* CreateContentWidget(Widget& parent, std::string name, float width, EEventContentType type) {
    switch (type) {
    case EEventContentType::TEXT:
        return &parent.AddChild<TextContent>(std::move(name), width);
    case EEventContentType::TOP_TEXT:
        return &parent.AddChild<TopTextContent>(std::move(name), width);
    case EEventContentType::SPRITE:
        return &parent.AddChild<SpriteContent>(std::move(name), width);
    case EEventContentType::TEXT_ICON:
        return &parent.AddChild<TextIconContent>(std::move(name), width);
    case EEventContentType::CHOICE:
        break;
    }
    return nullptr;
}

void FillContentWidget(EventContent& widget, const EventContentData& content) {
    // Also matches TopTextContent, which derives from TextContent.
    if (auto* text = dynamic_cast<TextContent*>(&widget)) {
        text->SetText(content.ShownText());
    } else if (auto* picture = dynamic_cast<SpriteContent*>(&widget)) {
        picture->SetSprite(ContentManager::GetSprite(content.Sprite), content.SpriteAlign);
    } else if (auto* line = dynamic_cast<TextIconContent*>(&widget)) {
        // A resource takes precedence over an item when both are set. With neither, the line has
        // an amount but no icon.
        if (content.ContentResource) {
            line->SetTextAndIcon(content.IconType, content.Amount, *content.ContentResource);
        } else if (!content.Item) {
            line->SetTextAndIcon(content.IconType, content.Amount, std::nullopt);
        } else if (content.IconType == ETextIconContentType::NONE) {
            // Item lines carry a sign; an item line without one is a damage line.
            line->SetTextAndIcon(content.Damaged, *content.Item);
        } else {
            line->SetTextAndIcon(content.IconType, content.Amount, *content.Item);
        }
    }
}

// The type supplies the sign and the amount follows it: ADDITION with 3 gives "+3", SUBTRACTION
// with 2.5 gives "-2.5". Zero is kept out of the exponent form, which would write it as "0e+00"
// instead of "0".
std::string FormatIconAmount(ETextIconContentType type, float amount) {
    std::string text;
    switch (type) {
    case ETextIconContentType::NONE:
        break;
    case ETextIconContentType::ADDITION:
        text = "+";
        break;
    case ETextIconContentType::SUBTRACTION:
        text = "-";
        break;
    default:
        throw std::out_of_range("type");
    }
    // A single unit shows only its sign, so ADDITION with 1 gives "+" and NONE with 1 gives an
    // empty text.
    if (std::fabs(amount - 1.0f) <= TextIconContent::AMOUNT_TOLERANCE) return text;
    // Written as a general number format writes it: plain digits, an exponent only for tiny amounts.
    const auto format = amount != 0.0f && std::fabs(amount) < SMALLEST_PLAIN_AMOUNT
                            ? std::chars_format::scientific
                            : std::chars_format::fixed;
    std::array<char, 64> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), amount, format);
    text.append(digits.data(), written.ptr);
    return text;
}

} // namespace quelvar
