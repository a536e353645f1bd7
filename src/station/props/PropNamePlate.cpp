/*
 * Builds a prop's name plate from a tinted sprite with a text child above it. The PropNamePlate
 * component on that child holds the localised label, which writes each new wording into the text
 * renderer.
 */
#include "station/props/PropNamePlate.h"

#include "platform/scene/SceneObject.h"
#include "station/props/PropSprites.h"

namespace quelvar {

using namespace platform;

namespace {

constexpr Color PLATE{18, 20, 28, 230};
constexpr Color LETTERS{235, 235, 225, 255};
constexpr float PLATE_HEIGHT = 36;
constexpr float PLATE_MARGIN = 6;
constexpr int NAME_FONT_SIZE = 24;

} // namespace

PropNamePlate::PropNamePlate(Weak<TextRenderer> text, std::string term)
    : _localized(Localization::Instance(), std::move(term), [text](const std::string& shown) {
          if (auto* found = text.Get()) found->Text = shown;
      }) {}

void AddPropNamePlate(SceneObject& prop, Size propSize, const char* term) {
    // For a prop of 300 by 200 this gives x 6, y 200 - 36 - 6 = 158 and width 288.
    const Rect area{PLATE_MARGIN, propSize.Height - PLATE_HEIGHT - PLATE_MARGIN,
                    propSize.Width - 2 * PLATE_MARGIN, PLATE_HEIGHT};
    auto& plate = prop.CreateChild("NamePlate");
    AddPropSprite(plate, area, PLATE, PROP_DETAIL_ORDER, nullptr);
    auto& name = plate.CreateChild("Name");
    auto& text = name.AddComponent<TextRenderer>();
    text.Size = {area.Width, area.Height};
    text.Tint = LETTERS;
    text.OrderInLayer = PROP_DETAIL_ORDER + 1;
    text.Style.FontSize = NAME_FONT_SIZE;
    text.Style.Color = LETTERS;
    text.Style.Horizontal = HorizontalAlignment::Center;
    text.Style.Vertical = VerticalAlignment::Middle;
    name.AddComponent<PropNamePlate>(Weak<TextRenderer>(&text), term);
}

} // namespace quelvar
