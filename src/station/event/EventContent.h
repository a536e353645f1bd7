#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Widget.h"
#include "survival/events/EventContentData.h"

#include <optional>
#include <string>
#include <string_view>

namespace quelvar {

namespace platform {
class Image;
class Label;
class LayoutGroup;
} // namespace platform

class IItem;
class Resource;

// Base of the content widgets that the event window, the report panel and the journal pages
// stack. Each sizes its height to what it shows, so a vertical layout stacks them.
class EventContent : public platform::Widget {
public:
    EventContent(std::string name, float width);
};

class TextContent : public EventContent {
public:
    TextContent(std::string name, float width);

    void SetText(std::string text);
    const std::string& CurrentText() const;
    // Two line breaks first when there is text already.
    void AppendText(std::string_view text);
    platform::Label& TextLabel() const { return *_textLabel; }

protected:
    void LayoutSelf(platform::IRenderer& renderer) override;

private:
    platform::Label* _textLabel;
};

// A page or event heading: a text in its own style.
class TopTextContent : public TextContent {
public:
    TopTextContent(std::string name, float width);
};

class SpriteContent : public EventContent {
public:
    static constexpr float PICTURE_HEIGHT = 260;

    SpriteContent(std::string name, float width);

    // Throws std::out_of_range naming "align" for an alignment outside the enumeration, after
    // the picture was set.
    void SetSprite(std::optional<platform::Sprite> sprite, ESpriteAlign align);
    platform::Image& Picture() const { return *_image; }
    platform::LayoutGroup& HorizontalLayoutGroup() const { return *_horizontalLayoutGroup; }

private:
    platform::LayoutGroup* _horizontalLayoutGroup;
    platform::Image* _image;
};

// A signed amount beside a resource or item icon, or a damage icon alone.
class TextIconContent : public EventContent {
public:
    static constexpr float ICON_SIZE = 56;
    // Amounts this close to 1 show the sign alone, and amounts this close to 0 hide the line.
    static constexpr float AMOUNT_TOLERANCE = 0.001f;

    TextIconContent(std::string name, float width);

    void SetTextAndIcon(ETextIconContentType type, float amount, Resource& resource);
    void SetTextAndIcon(ETextIconContentType type, float amount, IItem& item);
    // Throws std::out_of_range naming "type" for a kind outside the enumeration, after the
    // icon was set.
    void SetTextAndIcon(ETextIconContentType type, float amount, std::optional<platform::Sprite> icon);
    // The item's journal icon, or the damaged icon of a durable item that became damaged.
    void SetTextAndIcon(bool damaged, IItem& item);

    ETextIconContentType Type() const { return _type; }
    float Amount() const { return _amount; }
    bool Damaged() const { return _damaged; }
    Resource* GetResource() const { return _resource; }
    IItem* GetItem() const { return _item; }
    platform::Image& Icon() const { return *_iconImage; }
    platform::Label& TextLabel() const { return *_textLabel; }

private:
    platform::LayoutGroup* _row;
    platform::Image* _iconImage;
    platform::Label* _textLabel;
    ETextIconContentType _type = ETextIconContentType::NONE;
    float _amount = 0;
    bool _damaged = false;
    Resource* _resource = nullptr;
    IItem* _item = nullptr;
};

// The empty widget of a record's kind, added to the parent; none for a choice, which only
// journal pages show.
EventContent* CreateContentWidget(platform::Widget& parent, std::string name, float width,
                                  EEventContentType type);
// Shows the record on a widget made for its kind. Throws std::out_of_range for a bad picture
// alignment or icon kind.
void FillContentWidget(EventContent& widget, const EventContentData& content);

// "+" or "-" by kind, then the amount in the shortest digits that read back the same (with an
// exponent only below 0.00001); an amount within AMOUNT_TOLERANCE of 1 shows the sign alone.
std::string FormatIconAmount(ETextIconContentType type, float amount);

} // namespace quelvar
